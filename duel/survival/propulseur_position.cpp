/*
 * Counts `time` down each physics step and moves the pad while it is still buried.
 */
#include "duel/survival/propulseur_position.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

bool PropulseurPosition::Buried() const {
    for (Collider2D* c : Physics2D::OverlapCircleAll(transform().position(), reach)) {
        GameObject* g = c ? c->gameObject() : nullptr;
        // The pad's own colliders are skipped: tagged "rebond" itself, it would otherwise always
        // count as buried.
        if (!g || g == gameObject() || g->transform().IsChildOf(&transform())) continue;
        if (g->CompareTag("sol") || g->CompareTag("rebond")) return true;
    }
    return false;
}

void PropulseurPosition::FixedUpdate() {
    // Counted before the test, so a start of 200 gives checks at 199 down to 1.
    if (time > -4) --time;
    if (time > 0 && Buried()) transform().Translate(transform().TransformDirection({kClimb, 0}));
}

}  // namespace sk::duel
