/*
 * Brings a wielder to his flying shot in timed steps: colliders go off, the bodies jump to one
 * point beyond the shot, then the colliders come back with a set velocity and the shot switches
 * itself off. The jump has to fall between kOffAt and kBackAt, so that the bodies are set down
 * while their colliders are off. teleport leaves projectiles under the wielder alone, while
 * teleportKnife moves them too and at first spares only the kSlice colliders.
 */
#include "duel/weapons/effects/teleport.h"

#include "duel/weapons/effects/fighter_visit.h"

namespace sk::duel {

namespace {

void WandColliders(GameObject* root, bool on) {
    effects::ForEachCollider(root, [on](Collider2D* c) {
        if (!effects::IsProjectile(*c)) c->SetEnabled(on);
    });
}

}  // namespace

// Switched off between leaving and arriving, the shot gives the wielder his colliders back
// rather than leave him intangible for the rest of the round.
void teleport::OnDisable() {
    // From kBackAt on, FixedUpdate has already given the colliders back, so only the steps before
    // it need this.
    if (time >= kOffAt && time < kBackAt) WandColliders(PointToChange.get(), true);
    time = 0;
}

void teleportKnife::OnDisable() {
    if (time >= kOffAt && time < kBackAt) effects::SetColliders(PointToChange.get(), true);
    time = 0;
}

void teleport::FixedUpdate() {
    GameObject* root = PointToChange.get();
    if (++time == kOffAt) {
        WandColliders(root, false);
    } else if (time == 34) {
        const Vec2 shot = transform().position();
        if (Rigidbody2D* body = Corps.get()) DistanceToTeleport = shot - body->position();
        // Lands a tenth of the distance past the shot: from x = 0 to a shot at x = 10, the target
        // is x = 11.
        const Vec2 target = shot + DistanceToTeleport / 10;
        effects::ForEachBody(root, [target](Rigidbody2D* b) {
            if (!effects::IsProjectile(*b)) b->SetPosition(target);
        });
    } else if (time >= kBackAt) {
        const Vec2 v{xVeloce / 1.1f, yVeloce / 1.1f};
        WandColliders(root, true);
        effects::ForEachBody(root, [v](Rigidbody2D* b) {
            if (!effects::IsProjectile(*b)) b->SetVelocity(v);
        });
        // Leads to OnDisable, which puts time back to 0 for the next shot.
        gameObject()->SetActive(false);
    }
}

void teleportKnife::FixedUpdate() {
    GameObject* root = PointToChange.get();
    if (++time == kOffAt) {
        effects::ForEachCollider(root, [](Collider2D* c) {
            if (c->gameObject()->name != kSlice) c->SetEnabled(false);
        });
    } else if (time == 8) {
        const Vec2 shot = transform().position();
        if (Rigidbody2D* body = Corps.get()) DistanceToTeleport = shot - body->position();
        // Lands half the distance past the shot: from x = 0 to a shot at x = 10, the target is x =
        // 15.
        const Vec2 target = shot + DistanceToTeleport * 0.5f;
        effects::ForEachBody(root, [target](Rigidbody2D* b) { b->SetPosition(target); });
    } else if (time >= kBackAt) {
        const Vec2 v{xVeloce / 1.1f, yVeloce / 1.1f};
        effects::SetColliders(root, true);
        effects::ForEachBody(root, [v](Rigidbody2D* b) { b->SetVelocity(v); });
        gameObject()->SetActive(false);
    }
}

}  // namespace sk::duel
