/*
 * Runs two independent kinds of fire from one physics step: a magazine-fed pistol shot and a
 * three-shell spread. Cooldown times the spread, while CoolDownShoot and ReloadTime both have to
 * allow an ordinary shot. Constraints are cleared before Spread can set them, which keeps its
 * freeze alive until the next step.
 */
#include "duel/weapons/ranged/gun.h"

#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/pool.h"
#include "duel/weapons/ranged/shooter_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/time.h"

namespace sk::duel {

void Gun::Start() {
    if (!PowerAbility) PowerAbility = sounds::Dash();
    if (!PowerAbilityBigShot) PowerAbilityBigShot = sounds::Dash();
    weapons::FindShooterLinks(*this);
}

void Gun::FixedUpdate() {
    ++CoolDownShoot;
    --Cooldown;
    ++timeFirsAtt;
    if (Rigidbody2D* body = rb.get()) body->SetConstraints(RigidbodyConstraints2D::None);  // the spread's freeze lasts one step
    weapons::AimShooter(*this);
    if (weapons::ReadyAndReleased(*this, weapons::BlueRedReady(isBlue))) Spread();
    if (ReloadTime > 0) --ReloadTime;
    OrdinaryShot();
}

void Gun::Spread() {
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbilityBigShot);
    Cooldown = kUltimateCooldown;
    BulletSpeed.y = Speed;
    const Vec2 impulse = BulletSpeed * 1.5f;
    // The three shells have no pool search: each spread relaunches the same objects, at 0, +10 and
    // -10 degrees. With Speed at 2 the impulse is 3.
    weapons::LaunchProjectile(SuperBullet.get(), transform(), impulse);
    if (Rigidbody2D* body = rb.get()) {
        body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
        body->MovePosition(body->position() + Power * speed * Time::fixedDelta());
    }
    weapons::LaunchProjectile(SuperBullet1.get(), transform(), impulse, kSpreadDegrees);
    weapons::LaunchProjectile(SuperBullet2.get(), transform(), impulse, -kSpreadDegrees);
    weapons::Flash(MuzzleFlash.get());
}

void Gun::OrdinaryShot() {
    if (ReloadTime >= 1 || !weapons::ShotDue(*this, kShotSteps)) return;
    CoolDownShoot = 0;
    GameObject* bullet = weapons::FirstInactive(arrow);
    if (!bullet) return;
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    // Counted only once a bullet is found, so an empty pool uses up no round. The fourth shot
    // brings the count to 4, starts the reload and still leaves the barrel below.
    if (++ShootNumber >= kMagazine) {
        ShootNumber = 0;
        if (GameObject* smoke = Fumer.get()) smoke->SetActive(true);
        ReloadTime = kReloadSteps;
    }
    BulletSpeed.y = Speed;
    weapons::LaunchProjectile(bullet, transform(), BulletSpeed);
    weapons::Flash(MuzzleFlash.get());
    if (Rigidbody2D* body = rb.get()) body->MovePosition(body->position() + Power * speed * 0.5f * Time::fixedDelta());
}

}  // namespace sk::duel
