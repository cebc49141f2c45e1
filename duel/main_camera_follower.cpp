/*
 * Eases toward a target, covering 3 times the step length of the remaining gap; without one it
 * stays put.
 */
#include "duel/main_camera_follower.h"

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void MainCameraFollower::FixedUpdate() {
    GameObject* j = Joueur.get();
    if (!j) return;
    Vec2 at = transform().position(), to = j->transform().position() + Vec2{delay, 0};
    transform().SetPosition(at + (to - at) * 3 * Time::fixedDelta());
}

}  // namespace sk::duel
