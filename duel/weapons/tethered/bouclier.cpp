/*
 * Holds a plate towards the aim and runs one of two ultimates from a single countdown. Release
 * starts the kind stored in `Power` and sets `Cooldown` to 200; FixedUpdate then compares that
 * count with fixed marks to end the charge, shrink the plate and draw the next kind. The wall's
 * marks must all lie above zero, because `Power` may change there and the wall's steps are skipped
 * for the other kind.
 */
#include "duel/weapons/tethered/bouclier.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {
namespace {
const Color kSpent(0.7f, 0.7f, 0.7f, 1), kWaveNext(1, 0, 0, 1);
}

void Bouclier::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    if (!ShockWave) ShockWave = sounds::Bang();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    // The count starts at zero and is lowered before it is tested, so the draw in FixedUpdate
    // cannot serve the first ultimate.
    Power = Random::RangeInt(0, 2);
    ShowKind();
}

void Bouclier::ShowKind() {
    if (SpriteRenderer* s = ImageIsReady.get()) s->color = Power == kShockwave ? kWaveNext : weapons::SideColor(isBlue);
}

void Bouclier::FixedUpdate() {
    const float step = Time::fixedDelta();
    Rigidbody2D* shield = rb.get();
    // The aim is read further down, so this force follows the previous step's aim.
    if (shield) shield->AddForce(YoyoMoove * maniment * step);
    --Cooldown;
    ++timeFirsAtt;
    yoyoPower -= 1;
    // The next kind is drawn as the cooldown ends, not at the release.
    if (Cooldown == 0) {
        Power = Random::RangeInt(0, 2);
        ShowKind();
    }
    YoyoMoove = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    // Aim changes are ignored from 200 down to 150, so the charge keeps the direction it was
    // released in.
    if ((YoyoMoove.x != 0 || YoyoMoove.y != 0) && Cooldown < kAimKeptBelow) YoyoPower = YoyoMoove;
    if (Cooldown <= 0) {
        weapons::ArmAndRelease(YoyoMoove, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
        if (directionChosen) Release();
    }
    // The filled share is 0 at the release, 0.75 with 50 steps left and 1 at zero.
    weapons::ShowCharge(gauge.get(), 1 - static_cast<float>(Cooldown) / kCooldown, isBlue, Cooldown <= 0);

    if (Power != kWall) return;
    if (Cooldown == kShrinkAt && shield) {
        shield->SetDrag(0);
        // Undoes the growth made in Release. The cooldown allows no second release in between, so
        // the factor is never applied twice.
        transform().SetLocalScale(transform().localScale() / kGrow);
    }
    // True for the counts 200 to 151, 50 steps with the release's own, at 40 units per second. At
    // 150 `yoyoPower` has gone from 30 to -20, so the rotations are let go at once.
    if (Cooldown > kChargeAbove) {
        HoldStraight(true);
        if (shield) shield->MovePosition(shield->position() + YoyoPower * kCharge * step);
    } else if (yoyoPower <= 0) {
        HoldStraight(false);
    }
}

void Bouclier::Release() {
    directionChosen = false;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    AudioSource* s = source.get();
    if (Power == kShockwave) {
        SendWave();
        if (s) s->PlayOneShot(ShockWave);
    } else {
        if (s) s->PlayOneShot(PowerAbility);
        yoyoPower = kPowerSteps;
        transform().SetLocalScale(transform().localScale() * kGrow);
        if (Rigidbody2D* shield = rb.get()) shield->SetDrag(kWallDrag);
    }
    if (SpriteRenderer* e = ImageIsReady.get()) e->color = kSpent;
    Cooldown = kCooldown;
}

// The wave leaves from the shield a quarter turn clockwise from it: its own up is where the
// shield faces (the shield's x), and it flies that way.
void Bouclier::SendWave() {
    GameObject* wave = Shockwave.get();
    if (!wave) return;
    const Vec2 at = transform().position();
    // With the shield at 90 degrees the wave gets 0, and its up is then the way the shield's x
    // points.
    const float angle = transform().rotation() + kWaveTurn;
    wave->SetActive(false);
    wave->transform().SetPosition(at);
    wave->transform().SetRotation(angle);
    wave->SetActive(true);
    if (auto* body = wave->GetComponent<Rigidbody2D>()) {
        body->SetPosition(at);
        body->SetRotation(angle);
        // Speed left from an earlier wave would add to the impulse. The rotation is set first
        // because the impulse is relative to it.
        body->SetVelocity({});
        body->AddRelativeForce({0, kWaveImpulse}, ForceMode2D::Impulse);
    }
}

// The charge holds the shield, the arm and the torso from turning; only what it held is let go.
void Bouclier::HoldStraight(bool on) {
    // FixedUpdate calls this in every step of the wall, so the constraints are touched only when
    // the state changes.
    if (on == held_) return;
    held_ = on;
    for (Rigidbody2D* body : {rb.get(), Bras.get(), avantBras.get(), Corps.get()}) {
        if (!body) continue;
        const uint32_t c = body->constraints();
        body->SetConstraints(on ? c | RigidbodyConstraints2D::FreezeRotation : c & ~RigidbodyConstraints2D::FreezeRotation);
    }
}

}  // namespace sk::duel
