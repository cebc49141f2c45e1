/*
 * Aims the held bomb each physics step and, when the ultimate is ready and released, throws one
 * from the pool. Cooldown is the only limit on throwing besides the pool itself.
 */
#include "duel/weapons/ranged/bomb.h"

#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/pool.h"
#include "duel/weapons/ranged/shooter_steps.h"
#include "platform/audio/audio_source.h"

namespace sk::duel {

void bomb::Start() {
    if (!PowerAbility) PowerAbility = sounds::Jump();
    weapons::FindShooterLinks(*this);
}

void bomb::FixedUpdate() {
    --Cooldown;
    ++timeFirsAtt;
    weapons::AimShooter(*this);
    if (weapons::ReadyAndReleased(*this, Color::Black(), Color::White())) Throw();
}

void bomb::Throw() {
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    Cooldown = kUltimateCooldown;  // it runs even when every bomb is out
    GameObject* thrown = weapons::FirstInactive(SuperBullet);
    if (!thrown) return;
    // Launched with no impulse of its own; the push follows in world axes, so the throw obeys the
    // aim even if the hand lags behind it.
    weapons::LaunchProjectile(thrown, transform(), {});
    if (auto* body = thrown->GetComponent<Rigidbody2D>()) {
        body->AddForce(Power * Speed, ForceMode2D::Impulse);
        body->AddTorque(Speed * 2, ForceMode2D::Impulse);
    }
    if (Rigidbody2D* body = rb.get()) body->MovePosition(body->position() + Power * speed * 0.5f * Time::fixedDelta());
}

}  // namespace sk::duel
