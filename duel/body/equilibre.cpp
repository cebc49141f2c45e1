/*
 * Each physics step applies the speed worked out at the end of the step before, then derives the
 * next from the current angle.
 */
#include "duel/body/equilibre.h"

#include <cmath>

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

// At 90 degrees this gives about -3536, at -90 about +3536.
float Equilibre::BalanceSpeed(float degrees) {
    // The rotation quaternion about z is (0, 0, sin(a/2), cos(a/2)).
    return std::sin(degrees * kDeg2Rad / 2) * -5000;
}

void Equilibre::Start() { rb2D = gameObject()->GetComponent<Rigidbody2D>(); }

void Equilibre::FixedUpdate() {
    Rigidbody2D* rb = rb2D.get();
    if (!rb) return;
    if (stun >= 1) {
        // A stun of 100 falls to 90, then about 81, and blocks balancing for 25 steps.
        stun = (stun - 1) / 1.1f;
    } else {
        rb->MoveRotation(rb->rotation() + revSpeed * Time::fixedDelta());
    }
    float degrees = transform().rotation();
    rot = std::sin(degrees * kDeg2Rad / 2);
    revSpeed = BalanceSpeed(degrees);
}

}  // namespace sk::duel
