#include "duel/weapons/effects/teleport.h"

#include "duel/weapons/effects/fighter_visit.h"

namespace sk::duel {

void teleport::FixedUpdate() {
    GameObject* root = PointToChange.get();
    const int was = time++;
    if (was == 32) {
        effects::ForEachCollider(root, [](Collider2D* c) {
            if (!effects::IsProjectile(*c)) c->SetEnabled(false);
        });
    } else if (time == 34) {
        const Vec2 shot = transform().position();
        if (Rigidbody2D* body = Corps.get()) DistanceToTeleport = shot - body->position();
        const Vec2 target = shot + DistanceToTeleport / 10;
        effects::ForEachBody(root, [target](Rigidbody2D* b) {
            if (!effects::IsProjectile(*b)) b->SetPosition(target);
        });
    } else if (time >= 35) {
        const Vec2 v{xVeloce / 1.1f, yVeloce / 1.1f};
        effects::ForEachCollider(root, [](Collider2D* c) {
            if (!effects::IsProjectile(*c)) c->SetEnabled(true);
        });
        effects::ForEachBody(root, [v](Rigidbody2D* b) {
            if (!effects::IsProjectile(*b)) b->SetVelocity(v);
        });
        gameObject()->SetActive(false);
    }
}

void teleportKnife::FixedUpdate() {
    GameObject* root = PointToChange.get();
    const int was = time++;
    if (was == 0) {
        effects::ForEachCollider(root, [](Collider2D* c) {
            if (c->gameObject()->name != kSlice) c->SetEnabled(false);
        });
    } else if (time == 8) {
        const Vec2 shot = transform().position();
        if (Rigidbody2D* body = Corps.get()) DistanceToTeleport = shot - body->position();
        const Vec2 target = shot + DistanceToTeleport * 0.5f;
        effects::ForEachBody(root, [target](Rigidbody2D* b) { b->SetPosition(target); });
    } else if (time >= 15) {
        const Vec2 v{xVeloce / 1.1f, yVeloce / 1.1f};
        effects::SetColliders(root, true);
        effects::ForEachBody(root, [v](Rigidbody2D* b) { b->SetVelocity(v); });
        gameObject()->SetActive(false);
    }
}

}  // namespace sk::duel
