// Builds the duel arena: camera, sky, clouds and sun, map limits, the fighters, the joysticks,
// the scores and the end message; GameBeginManager then picks the map when the round starts.
#pragma once

namespace sk::duel {

void BuildDuelArena();

}  // namespace sk::duel
