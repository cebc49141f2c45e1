#include "duel/weapons/ranged/arc.h"

#include <algorithm>

#include "duel/battle_game_manager.h"
#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/ghost.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/effects/rope.h"
#include "duel/weapons/pool.h"
#include "duel/weapons/ranged/shooter_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/hinge_joint.h"
#include "platform/render/line_renderer.h"

namespace sk::duel {
namespace {

constexpr float kDrawnSqr = 0.2f;  // the aim pushed this far draws the string

Rigidbody2D* BodyOf(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    return g ? g->GetComponent<Rigidbody2D>() : nullptr;
}

}  // namespace

void Arc::Start() {
    if (!PowerAbility) PowerAbility = sounds::Jump();
    if (!PowerAbilityBigShot) PowerAbilityBigShot = sounds::Dash();
    weapons::FindShooterLinks(*this);
    if (HingeJoint2D* h = BrasCorrection.get()) {
        h->SetLimits({-1, 1});
        h->SetUseLimits(true);
    }
}

// The arm parts by name, looked up again whenever one has gone.
void Arc::FindArms() {
    if (!AvantBras) AvantBras = BodyOf(PartName("Avant Bras 2", PlayerOneOrTwo));
    if (!Bras) Bras = BodyOf(PartName("Bras 2", PlayerOneOrTwo));
}

void Arc::FixedUpdate() {
    ++CoolDownShoot;
    --Cooldown;
    --CooldownUlt;
    ++timeFirsAtt;
    if (CooldownUlt == kSolidAgainAt) Ghost(false);
    if (CooldownUlt < 0)
        if (SpriteRenderer* s = gunsprite.get()) s->color = weapons::BlueRedReady(!PlayerOneOrTwo);
    weapons::ShowReady(ImageIsReady.get(), isBlue, CooldownUlt < 0);
    // The shot's freeze lasts one step.
    if (Cooldown <= 190)
        if (Rigidbody2D* body = rb.get()) body->SetConstraints(RigidbodyConstraints2D::None);
    FindArms();
    weapons::AimShooter(*this);
    DrawPose();
    if (CooldownUlt < 0) {
        weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
        if (directionChosen) {
            directionChosen = false;
            GhostDash();
        }
    }
    Shot();
}

// The other arm pulls the string back, away from the aim, and both arms lift towards it.
void Arc::DrawPose() {
    if (direction.SqrLength() <= kDrawnSqr || Cooldown > 0) return;
    const float x = direction.x, y = direction.y;
    if (Rigidbody2D* b = AvantBras.get()) b->AddForce(Vec2{-x * 100, (0.2f - y) * 100});
    if (Rigidbody2D* b = Bras.get()) b->AddForce(Vec2{x, y + 0.4f} * (100.0f / 3));
    if (Rigidbody2D* b = AvantBras2.get()) b->AddForce(Vec2{x, y + 0.4f} * 25);
}

void Arc::GhostDash() {
    CooldownUlt = kUltimateCooldown;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbilityBigShot);
    if (SpriteRenderer* s = gunsprite.get()) s->color = Color::Black();
    Ghost(true);
    if (Rigidbody2D* body = Corps.get()) body->AddForce(Power * dash, ForceMode2D::Impulse);
}

// The whole archer looks a ghost, the bow in hand too: every sprite fades (a hidden one stays
// hidden) while the body passes through the opponent. The bow keeps its layer: taken through
// the opponent as well, it made the bow win three rounds in four.
void Arc::Ghost(bool on) {
    GameObject* fighter = PlayerParent.get();
    if (!on) {
        weapons::SetGhost(fighter, PlayerOneOrTwo, gManag.get(), false);
        for (auto& [sprite, alpha] : ghosted_)
            if (SpriteRenderer* s = sprite.get()) s->color.a = alpha;
        ghosted_.clear();
        return;
    }
    if (!fighter) return;
    ghosted_.clear();
    fighter->ForEachComponentInChildren<SpriteRenderer>(false, [this](SpriteRenderer* s) { ghosted_.emplace_back(s, s->color.a); });
    weapons::SetGhost(fighter, PlayerOneOrTwo, gManag.get(), true);
    for (auto& [sprite, alpha] : ghosted_)
        if (SpriteRenderer* s = sprite.get()) s->color.a = std::min(alpha, weapons::kGhostAlpha);
}

void Arc::Shot() {
    if (timeFirsAtt <= weapons::kWarmUpSteps || (direction.x == 0 && direction.y == 0)) return;
    if (CoolDownShoot == kDrawSoundAt)
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    if (CoolDownShoot < kShotSteps) return;
    CoolDownShoot = 0;
    GameObject* shot = weapons::FirstInactive(SuperBullet);
    if (!shot) return;
    Cooldown = kPoseLock;
    shot->SetActive(false);
    BulletSpeed.y = Speed;
    weapons::LaunchProjectile(shot, transform(), BulletSpeed * kShotImpulse);
    // Nocked a little way along the bow, clear of the hand.
    const Vec2 nocked = shot->transform().position() + shot->transform().up() * kNock;
    shot->transform().SetPosition(nocked);
    if (auto* body = shot->GetComponent<Rigidbody2D>()) body->SetPosition(nocked);
    if (Rigidbody2D* body = rb.get()) body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
}

// The string runs straight between its ends, or bends to the drawing hand while drawn.
void Arc::LateUpdate() {
    LineRenderer* line = ArcFil.get();
    GameObject *a = AttachFil1.get(), *b = AttachFil2.get();
    if (!line || !a || !b) return;
    const Vec2 start = a->transform().position();
    Vec2 middle = start;
    if (Cooldown <= 0 && direction.SqrLength() > kDrawnSqr)
        if (Rigidbody2D* hand = AvantBras.get()) middle = hand->position() - hand->gameObject()->transform().up() * 0.4f;
    weapons::DrawRope(line, start, middle, b->transform().position());
}

}  // namespace sk::duel
