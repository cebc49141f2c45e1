// Arming and release of a weapon's ultimate. Pushing the aim far enough (squared length above
// 0.2) arms it once the weapon has warmed up; a step of zero aim with no finger on the stick
// releases it: the weapon fires in that step. A stick centred under a finger does not fire,
// and the computer, which has no finger, fires whenever its aim is exactly zero for a step.
#pragma once
#include "platform/core/math.h"

namespace sk::duel::weapons {

constexpr int kWarmUpSteps = 100;      // no ultimate arms until timeFirsAtt exceeds this
constexpr float kArmSqrLength = 0.2f;

inline void ArmAndRelease(Vec2 direction, int timeFirsAtt, bool JoystickOnZero, bool& PowerhitReady,
                          bool& directionChosen) {
    const float sq = direction.SqrLength();
    if (sq > kArmSqrLength && timeFirsAtt > kWarmUpSteps) PowerhitReady = true;
    if (sq == 0 && PowerhitReady && !JoystickOnZero) {
        PowerhitReady = false;
        directionChosen = true;
    }
}

}  // namespace sk::duel::weapons
