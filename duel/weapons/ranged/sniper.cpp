/*
 * Steps a rifle held in the hand: aims it, then fires a shell when the ultimate is released and
 * pooled bullets while the aim is pushed. The shared shooter templates supply the aim and the
 * release. Both shots go through the same BulletSpeed, so each writes its own impulse just before
 * launching.
 */
#include "duel/weapons/ranged/sniper.h"

#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/pool.h"
#include "duel/weapons/ranged/shooter_steps.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/time.h"

namespace sk::duel {

void Sniper::Start() {
    if (!PowerAbility) PowerAbility = sounds::Block();
    if (!PowerAbilityBigShot) PowerAbilityBigShot = sounds::Dash();
    weapons::FindShooterLinks(*this);
}

void Sniper::FixedUpdate() {
    // The counters move before they are read: a Cooldown set to 220 reads 219 in the next step and
    // is ready 220 steps after the shell.
    ++CoolDownShoot;
    --Cooldown;
    ++timeFirsAtt;
    weapons::AimShooter(*this);
    if (weapons::ReadyAndReleased(*this, weapons::CyanRedReady(isBlue))) Shell();
    OrdinaryShot();
}

void Sniper::Shell() {
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbilityBigShot);
    Cooldown = kUltimateCooldown;
    BulletSpeed.y = SpeedUltime;
    // Turned about its own length, the shell flies the same way, mirrored.
    weapons::LaunchProjectile(SuperBullet.get(), transform(), BulletSpeed, 0, true);
    weapons::Flash(MuzzleFlash.get());
    // Power holds the last non-zero aim, so the rifle still moves if direction is zero at the
    // release.
    if (Rigidbody2D* body = rb.get()) body->MovePosition(body->position() + Power * speed * Time::fixedDelta());
}

void Sniper::OrdinaryShot() {
    if (!weapons::ShotDue(*this, kShotSteps)) return;
    // Restarted even when the pool turns out empty, so the next try waits another 55 steps.
    CoolDownShoot = 0;
    GameObject* bullet = weapons::FirstInactive(arrow);
    if (!bullet) return;
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    BulletSpeed.y = Speed;
    weapons::LaunchProjectile(bullet, transform(), BulletSpeed);
    weapons::Flash(MuzzleFlash.get());
    if (auto* hit = bullet->GetComponent<WeaponCollisionManager>()) hit->DAMAGE = kBulletDamage;
    if (Rigidbody2D* body = rb.get()) body->MovePosition(body->position() + Power * speed * 0.5f * Time::fixedDelta());
}

}  // namespace sk::duel
