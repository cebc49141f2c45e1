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
    // Taken from its pool, or switched off and on, a projectile starts anew and at rest; one
    // still in flight keeps what it carries.
    const bool anew = restart || !projectile->activeSelf();
    if (restart) projectile->SetActive(false);
    projectile->transform().SetPosition(from.position());
    projectile->transform().SetRotation(from.rotation() + turn);
    projectile->SetActive(true);
    if (auto* rb = projectile->GetComponent<Rigidbody2D>()) {
        rb->SetPosition(from.position());
        rb->SetRotation(from.rotation() + turn);
        if (anew) {
            rb->SetVelocity({});
            rb->SetAngularVelocity(0);
        }
        rb->AddRelativeForce(impulse, ForceMode2D::Impulse);
    }
}

}  // namespace sk::duel::weapons
