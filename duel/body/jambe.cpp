/*
 * Two legs run as a pair, each reading the other's angle and able to change its state. A physics
 * step samples the hinge angle, turns the leg in the direction left by the previous step, then
 * lets Step choose the next direction and the knee limits.
 */
#include "duel/body/jambe.h"

#include <cmath>

#include "duel/control/player_direction.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void Jambe::Start() {
    if (GameObject* other = jambe2.get()) autrejambe = other->GetComponent<Jambe>();
    if (GameObject* arm = DirectionBras.get()) BrasMove = arm->GetComponent<PlayerDirection>();
    hinge = gameObject()->GetComponent<HingeJoint2D>();
    if (GameObject* foot = pied.get()) footHinge = foot->GetComponent<HingeJoint2D>();
}

Jambe::KneeLimits Jambe::Step(float x, float w, float ownAngle, Jambe* other) {
    KneeLimits knee = x > 0.1f || w > 0.1f ? KneeLimits{0, 90} : KneeLimits{-90, 0};
    // Without input the knee keeps 40 degrees of play on the side picked by the state.
    if (x == 0 && w == 0) knee = state == 1 ? KneeLimits{-40, 0} : state == 2 ? KneeLimits{0, 40} : knee;
    const bool walking = std::fabs(x) > 0.4f || std::fabs(w) > 0.4f;
    const float otherAngle = other ? other->anglejambe : 0;
    if (state == 2) {
        direction = 1;
        ++time;
        // Both legs start in state 1, so one must push the other into the opposite state. Waiting
        // until the third step gives the other leg time to switch by itself after a swap.
        if (time > 2 && other && other->state == 2) other->state = 1;
        if (walking && ownAngle < -45 && otherAngle > 45) {
            state = 1;
            time = 0;
        }
    } else if (state == 1) {
        direction = -1;
        ++time;
        if (time > 2 && other && other->state == 1) other->state = 2;
        if (walking && ownAngle > 45 && otherAngle < -45) {
            state = 2;
            time = 0;
        }
    }
    return knee;
}

void Jambe::FixedUpdate() {
    HingeJoint2D* own = hinge.get();
    // The state machine counts hinge angles clockwise (the connected body's turn relative to
    // this one), so a leg swinging counter-clockwise heads for its negative bound.
    anglejambe = own ? -own->jointAngle() : 0;
    if (Rigidbody2D* body = rb.get()) body->MoveRotation(body->rotation() + revSpeed * direction * Time::fixedDelta());
    const float x = BrasMove ? BrasMove->direction.x : 0;
    KneeLimits knee = Step(x, WeaponMoove.x, anglejambe, autrejambe.get());
    // The limits go back to counter-clockwise, so the bounds change sign and trade places: 0 to 90
    // becomes -90 to 0.
    if (HingeJoint2D* foot = footHinge.get()) foot->SetLimits({-knee.max, -knee.min});
}

}  // namespace sk::duel
