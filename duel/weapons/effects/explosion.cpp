#include "duel/weapons/effects/explosion.h"

#include "duel/duel_layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

// Every showing starts small and pushing: a blast shown again must not carry on from the size
// and the pause where the last one stopped.
void explosion::OnEnable() {
    STOP = false;
    timeToReset = 1;
    taille = startTaille;
    transform().SetLocalScale({taille, taille});
    if (Collider2D* c = collision.get()) c->SetEnabled(true);
}

void explosion::FixedUpdate() {
    --timeToActivate;
    if (timeToReset < 2) {
        transform().SetLocalScale({taille, taille});
        taille += 1;
    } else {
        --timeToReset;
    }
}

void explosion::Reached() {
    if (STOP) return;
    if (Collider2D* c = collision.get()) c->SetEnabled(false);
    timeToReset = kPause;
    STOP = true;
}

void explosion::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    const int layer = other->gameObject()->layer();
    if (layers::IsFighterBody(layer) || layer == layers::kIntangible) Reached();
}

void explosion::OnCollisionEnter2D(const Collision2D& c) {
    if (c.gameObject && layers::IsFighterBody(c.gameObject->layer())) Reached();
}

void explsionActiveKnockBack::OnEnable() {
    if (GameObject* g = KnockBack.get()) g->SetActive(true);
}

}  // namespace sk::duel
