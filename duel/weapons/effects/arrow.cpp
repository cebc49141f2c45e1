/*
 * Steers an arrow along its velocity, then runs a countdown from first contact to burst. OnEnable
 * resets the state, so one object can be shot repeatedly.
 */
#include "duel/weapons/effects/arrow.h"

#include "platform/core/math.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void arrow::OnEnable() {
    HasTouch = false;
    TimeDestroy = 0;
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
}

void arrow::FixedUpdate() {
    Rigidbody2D* body = rb.get();
    // In flight the count falls below 0 and cannot match; after a touch it goes from 8 to 1 in 7
    // steps.
    if (--TimeDestroy == 1) {
        gameObject()->SetActive(false);
        // Undoes the freeze set on contact, so the next flight can turn again.
        if (body) body->SetConstraints(RigidbodyConstraints2D::None);
        GameObject* fx = shootExplosion.get();
        if (fx && !fx->activeSelf()) {
            fx->transform().SetPosition(transform().position());
            fx->SetActive(true);
        }
        return;
    }
    if (HasTouch || !body) return;
    const Vec2 v = body->velocity();
    if (v.x == 0 && v.y == 0) return;
    const float degrees = mathf::Atan2Deg(v.y, v.x) - angleRot;
    body->SetRotation(degrees);
    transform().SetRotation(degrees);
}

void arrow::OnCollisionEnter2D(const Collision2D&) {
    HasTouch = true;
    if (TimeDestroy < 1) TimeDestroy = kStickSteps;
    if (Rigidbody2D* body = rb.get()) body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
}

}  // namespace sk::duel
