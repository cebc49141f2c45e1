#include "duel/weapons/effects/projectile_launch.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace sk::duel::weapons {

void Flash(GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

void LaunchProjectile(GameObject* projectile, const Transform& from, Vec2 impulse, float turn, bool restart) {
    if (!projectile) return;
    if (restart) projectile->SetActive(false);
    projectile->transform().SetPosition(from.position());
    projectile->transform().SetRotation(from.rotation() + turn);
    projectile->SetActive(true);
    if (auto* rb = projectile->GetComponent<Rigidbody2D>()) {
        rb->SetPosition(from.position());
        rb->SetRotation(from.rotation() + turn);
        rb->AddRelativeForce(impulse, ForceMode2D::Impulse);
    }
}

}  // namespace sk::duel::weapons
