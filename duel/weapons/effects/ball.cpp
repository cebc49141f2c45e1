/*
 * Turns a contact into a short countdown and bursts at its end; OnEnable rearms it for the next
 * shot.
 */
#include "duel/weapons/effects/ball.h"

#include "platform/physics/collision.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void ball::OnCollisionEnter2D(const Collision2D& c) {
    if (TimeDestroy > 0) return;
    TimeDestroy = InstantDestroy ? 2 : c.gameObject && c.gameObject->tag == "arme" ? 4 : 5;
}

void ball::FixedUpdate() {
    // Tested before the decrement: counts of 5, 4 and 2 burst on the fourth, third and first step.
    const bool bursts = TimeDestroy == 2;
    --TimeDestroy;
    if (!bursts) return;
    gameObject()->SetActive(false);
    GameObject* fx = shootExplosion.get();
    if (IsViolet || !fx || fx->activeSelf()) return;
    fx->transform().SetPosition(transform().position());
    fx->SetActive(true);
}

}  // namespace sk::duel
