// The survival course's templates: "SurvivalMap" (the floor, the walls, the generator, the
// enemies waiting off the course with their appearance points, and the knock-back blast) and
// the pieces the generator lays: "EscalierMonte", "EscalierStable", "EscalierDescend",
// "Plateform" and "Propulseur".
#pragma once

namespace sk::duel {

void RegisterSurvivalTemplates();

}  // namespace sk::duel
