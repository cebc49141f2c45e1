/*
 * Drives a glove weapon step by step: the aim is read, a release starts two countdowns, and the
 * second plays out the ultimate. Start must have filled the links first. Cooldown blocks the next
 * release, while UltTime picks the phase: dash, punches, gloves back. Both are set together, and
 * 239 outlasts 150, so one ultimate ends before another can begin. The phases share power, the
 * last non-zero aim, which stays frozen until the punches have used it.
 */
#include "duel/weapons/tethered/gauntlet.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/knock_back.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {
namespace {

Rigidbody2D* BodyOf(GameObject* g) { return g ? g->GetComponent<Rigidbody2D>() : nullptr; }

// Moves a body by `by` within the step (it still meets what is on its way).
void MoveBy(Rigidbody2D* body, Vec2 by) {
    if (body) body->MovePosition(body->position() + by);
}

}  // namespace

void Gauntlet::Start() {
    // Links that are already set are kept; only empty ones are looked up.
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!Directionplayer) Directionplayer = DirPlayer;
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    weapons::SetKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBackForce, kKnockBackRadius);
    if (HingeJoint2D* grab = BoomGrab.get()) grab->SetEnabled(true);
    Marks(Color::White());
}

void Gauntlet::Marks(Color c) {
    for (SpriteRenderer* mark : {imageGant.get(), autreImageGant.get()})
        if (mark) mark->color = c;
}

bool Gauntlet::glovesShown() const {
    const GameObject* look = Look.get();
    return look && look->activeSelf();
}

// Hidden, a glove is neither drawn nor felt; its body stays on the hand.
void Gauntlet::ShowGloves(bool on) {
    // The glove object itself stays active and only its colliders go off. This component sits on
    // one of the gloves, and deactivating that glove would stop the countdown that brings both
    // back.
    for (auto [look, glove] : {std::pair{Look.get(), gameObject()}, std::pair{AutreLook.get(), AutreGloves.get()}}) {
        if (look) look->SetActive(on);
        if (glove)
            for (Collider2D* c : glove->GetComponents<Collider2D>()) c->SetEnabled(on);
    }
}

void Gauntlet::Punch(GameObject* jet, const GameObject* from) {
    if (!jet || !from) return;
    jet->SetActive(false);
    jet->transform().SetPosition(from->transform().position());
    // The extra 90 degrees turn the jet's down axis along the punch: power (1, 0) gives 0 + 90,
    // and down then points to +x.
    jet->transform().SetRotation(mathf::Atan2Deg(power.y, power.x) + 90);
    jet->SetActive(true);
    if (Rigidbody2D* body = BodyOf(jet)) {
        // Speed left from an earlier punch is cleared, so the impulse alone sets the new one.
        body->SetVelocity({});
        body->AddForce(power * kPunchImpulse, ForceMode2D::Impulse);
    }
}

void Gauntlet::FixedUpdate() {
    const float step = Time::fixedDelta();
    ++timeFirsAtt;
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    // The other hand jabs along the aim while the feet count as grounded.
    if (const PlayerDirection* aim = Directionplayer.get(); aim && aim->ColTime > 0)
        MoveBy(AutreMain.get(), direction * speedMain / 1.7f * step);
    if ((direction.x != 0 || direction.y != 0) && UltTime < kAimHeldFrom) power = direction;

    const bool ready = Cooldown < 2;
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    if (ready) weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    if (directionChosen) {
        directionChosen = false;
        if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
        Marks(Color::Black());
        Cooldown = kCooldown;
        UltTime = kUltTime;
    } else if (Cooldown > 0) {
        // Counts from the step after the release. At 1 the marks turn white, and the next step
        // passes the Cooldown < 2 test.
        --Cooldown;
        if (Cooldown == 1) Marks(Color::White());
    }

    if (UltTime <= 0) return;
    // Tested before the decrement: UltTime 150 down to 122 gives 29 dash steps, and at 121 the
    // flames go off.
    const bool dash = UltTime > kDashAbove;
    --UltTime;
    for (GameObject* jet : {Propulse1.get(), Propulse2.get()})
        if (jet) {
            if (jet->activeSelf() != dash) jet->SetActive(dash);
            if (dash) jet->transform().SetRotation(mathf::Atan2Deg(power.y, power.x) + 90);
        }
    if (dash) {
        MoveBy(BodyOf(AutreGloves.get()), power * speed * step);
        MoveBy(rb.get(), power * speed / 1.2f * step);
    }
    // Tested after the decrement, so each of these values is met once per ultimate.
    if (UltTime == kPunchAt) {
        ShowGloves(false);
        Punch(PunchJet1.get(), gameObject());
        Punch(PunchJet2.get(), AutreGloves.get());
    } else if (UltTime == kGlovesBackAt) {
        ShowGloves(true);
    }
}

}  // namespace sk::duel
