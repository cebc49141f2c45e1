/*
 * Gives a weapon a circular field that pushes the opponent's body: KnockBackAura builds it once as
 * a child of the weapon, and SetKnockBack tunes it later through the two references handed back.
 */
#include "duel/weapons/effects/knock_back.h"

#include "duel/duel_layers.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/point_effector.h"
#include "platform/scene/game_object.h"

namespace sk::duel::weapons {

void KnockBackAura(GameObject* weapon, bool right, Vec2 at, Ref<PointEffector2D>& effector,
                   Ref<CircleCollider2D>& circle) {
    GameObject* aura = GameObject::Create("KnockBack", &weapon->transform());
    aura->SetLayer(WeaponLayer(right));
    aura->transform().SetLocalPosition(at);
    // A trigger without density, so the field neither blocks what enters it nor adds weight to the
    // weapon.
    circle = aura->AddComponent<CircleCollider2D>(
        CircleCollider2DDef{.radius = 1, .isTrigger = true, .density = 0, .usedByEffector = true});
    auto* push = aura->AddComponent<PointEffector2D>();
    // The mask holds a single bit, the opposing body layer: a right-side weapon pushes only
    // kLeftBody.
    push->colliderMask = 1u << (right ? layers::kLeftBody : layers::kRightBody);
    effector = push;
}

void SetKnockBack(PointEffector2D* KnockBack, CircleCollider2D* KnockBackTaille, float force, float radius) {
    if (KnockBack) KnockBack->forceMagnitude = force;
    if (KnockBackTaille) KnockBackTaille->SetRadius(radius);
}

}  // namespace sk::duel::weapons
