/*
 * Counts its clocks once per physics step, aims through the shared shooter helpers and fires two
 * kinds of rocket along the tube's local -y: ordinary ones from a pool, and a single heavy one
 * when the ultimate is released. Cooldown times the heavy rocket, the kick that follows it and the
 * end of the rotation freeze. The freeze lasts kUltimateCooldown minus kFreeAt, so the two
 * constants have to be changed together.
 */
#include "duel/weapons/ranged/bazouka.h"

#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/pool.h"
#include "duel/weapons/ranged/shooter_steps.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/hinge_joint.h"

namespace sk::duel {

void Bazouka::Start() {
    if (!PowerAbility) PowerAbility = sounds::Block();
    if (!PowerAbilityBigShot) PowerAbilityBigShot = sounds::Dash();
    weapons::FindShooterLinks(*this);
    // The factor multiplies the scale already there, so a second pass would enlarge the pool
    // again. The heavy rocket is not in this list and keeps its built size.
    for (const Ref<GameObject>& rocket : arrow)
        if (GameObject* r = rocket.get()) r->transform().SetLocalScale(r->transform().localScale() * kRocketScale);
    if (!mainHing) mainHing = gameObject()->GetComponent<HingeJoint2D>();
    if (HingeJoint2D* h = mainHing.get()) h->SetUseLimits(false);
}

void Bazouka::FixedUpdate() {
    ++CoolDownShoot;
    --Cooldown;
    ++timeFirsAtt;
    weapons::AimShooter(*this);
    // The glow is white while the heavy rocket is ready and gone while it cools.
    if (weapons::ReadyAndReleased(*this, Color::White(), Color::Clear())) HeavyRocket();
    // Runs after HeavyRocket so the first kick falls in the launch step itself, with Cooldown
    // still at 220.
    Recoil();
    // Set at 220 and lifted at 170, the freeze lasts 50 steps.
    if (Cooldown == kFreeAt)
        if (Rigidbody2D* body = rb.get()) body->SetConstraints(RigidbodyConstraints2D::None);
    OrdinaryRocket();
}

void Bazouka::HeavyRocket() {
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbilityBigShot);
    Cooldown = kUltimateCooldown;
    BulletSpeed.y = -SpeedBull;
    weapons::LaunchProjectile(SuperBullet.get(), transform(), BulletSpeed / 5, 0, true);
    if (GameObject* rocket = SuperBullet.get())
        if (auto* body = rocket->GetComponent<Rigidbody2D>()) body->SetRotation(0);
    if (Rigidbody2D* body = rb.get()) {
        body->MovePosition(body->position() + Power * speed * Time::fixedDelta());
        body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    }
    weapons::Flash(SuperShootParticle.get());
    // Kept until the next heavy rocket: an aim of y = -0.8 picks the jump, -0.5 the plain recoil.
    PowerRecul = Power.y < kDownwards ? kRocketJump : kRecoil;
}

// The heavy rocket's kick, for a few steps after its release.
void Bazouka::Recoil() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    const float step = Time::fixedDelta();
    // Cooldown 220 down to 216 gives five kicks; the jump's window, 220 to 211, gives ten.
    if (PowerRecul == kRecoil && Cooldown > kUltimateCooldown - 5) {
        body->MovePosition(body->position() + Power * speed * step);
        body->AddRelativeForce({0, static_cast<float>(kRecoil)}, ForceMode2D::Impulse);
    } else if (PowerRecul == kRocketJump && Cooldown > kUltimateCooldown - 10) {
        // About 20.6, applied along world up whatever the tube's angle.
        const float jump = kRocketJump / 1.7f;
        body->MovePosition(body->position() + Vec2{0, speed * jump * step});
        body->AddForce({0, jump}, ForceMode2D::Impulse);
    }
}

void Bazouka::OrdinaryRocket() {
    if (!weapons::ShotDue(*this, kShotSteps)) return;
    // Restarted before the pool is searched, so an empty pool costs a full 60-step wait.
    CoolDownShoot = 0;
    GameObject* rocket = weapons::FirstInactive(arrow);
    if (!rocket) return;
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    BulletSpeed.y = -SpeedBull;
    weapons::LaunchProjectile(rocket, transform(), BulletSpeed);
    weapons::Flash(MuzzleFlash.get());
    if (auto* hit = rocket->GetComponent<WeaponCollisionManager>()) hit->DAMAGE = kRocketDamage;
    if (Rigidbody2D* body = rb.get()) body->AddRelativeForce({0, 10}, ForceMode2D::Impulse);
}

}  // namespace sk::duel
