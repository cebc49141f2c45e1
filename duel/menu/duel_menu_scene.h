// Builds the duel menu "Menu": the duel manager (made once per run) and its configuration
// screen, with the play button and the way home.
#pragma once

namespace sk::duel {

void BuildDuelMenu();

}  // namespace sk::duel
