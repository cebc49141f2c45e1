/*
 * Start and OnEnable both record the pose, so OnDisable returns the object to the latest one
 * recorded.
 */
#include "duel/body/distance_correction.h"

#include "platform/scene/game_object.h"

namespace sk::duel {

void DistanceCorrection::Remember() {
    InitPosition = transform().position();
    InitRotation = transform().rotation();
}

void DistanceCorrection::OnDisable() {
    transform().SetPosition(InitPosition);
    transform().SetRotation(InitRotation);
}

}  // namespace sk::duel
