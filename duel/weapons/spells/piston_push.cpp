/*
 * Drives a piston through one stroke by setting its velocity from a step count: with 6 and 12
 * steps it goes out in steps 0-5, holds in 6-17, returns in 18-29 and then rests.
 */
#include "duel/weapons/spells/piston_push.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void PistonPush::FixedUpdate() {
    auto* body = gameObject()->GetComponent<Rigidbody2D>();
    if (!body) return;
    const Vec2 out = transform().TransformDirection({0, -1});
    const int t = time++;
    if (t < outSteps) body->SetVelocity(out * speed);
    else if (t < outSteps + holdSteps) body->SetVelocity({});
    else if (t < 3 * outSteps + holdSteps) body->SetVelocity(out * (-speed / 2));
    else body->SetVelocity({});
}

}  // namespace sk::duel
