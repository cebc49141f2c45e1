/*
 * Swings a body by the aim on each physics step and sets off a blast where it is when an armed
 * ultimate is released. `FixedUpdate` reads the aim, arms or fires, refreshes the gauge, then
 * freezes or pulls the body and last applies any parry slowdown begun by a collision. `Cooldown`
 * ties this together: `Explode` sets it to 200, which blocks the next ultimate and also holds the
 * body still at first.
 */
#include "duel/weapons/tethered/yoyo.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/knock_back.h"
#include "duel/weapons/effects/rope.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {
namespace {

const Color kSpent(0.7f, 0.7f, 0.7f, 1);
}

Color Yoyo::ReadyColor(bool isBlue) { return isBlue ? Color(0, 0.3f, 1, 1) : Color(1, 0.3f, 0, 1); }

// The touch divides the velocity by 1.3 and each of the next three steps by 1.4: forces aside, a
// speed of 10 drops to 7.7, 5.5, 3.9 and 2.8. Another touch restarts the count. The state comes in
// as arguments, so other weapons can use it.
void Yoyo::Parried(const Collision2D& c, Rigidbody2D* body, int& stopCounter) {
    if (!c.gameObject || !c.gameObject->CompareTag("arme")) return;
    if (body) body->SetVelocity(body->velocity() / kParry);
    stopCounter = kParrySteps;
}

void Yoyo::SlowParried(Rigidbody2D* body, int& stopCounter) {
    if (stopCounter <= 0 || !body) return;
    body->SetVelocity(body->velocity() / kParrySlow);
    --stopCounter;
}

void Yoyo::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Bang();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    weapons::SetKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBackForce, kKnockBackRadius);
}

// The string runs from the yo-yo to the hand.
void Yoyo::DrawString() {
    const GameObject* hand = Bras.get();
    if (!hand) return;
    weapons::DrawRope(filDuYoyo.get(), transform().position(), hand->transform().position());
}

void Yoyo::FixedUpdate() {
    DrawString();
    yoyoPower -= 1;
    --Cooldown;
    ++timeFirsAtt;
    // Normalising discards how far the stick is pushed and the computer's quarter scale, so a
    // usable aim has squared length 1 and passes the arming threshold of 0.2.
    YoyoMoove = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    if ((YoyoMoove.x != 0 || YoyoMoove.y != 0) && Cooldown < kAimKeptBelow) YoyoPower = YoyoMoove;
    if (Cooldown <= 0) {
        if (SpriteRenderer* t = TrailYOYO.get()) t->color = weapons::SideColor(isBlue) * Color(1, 1, 1, t->color.a);
        if (SpriteRenderer* s = ImageIsReady.get()) s->color = ReadyColor(isBlue);
        weapons::ArmAndRelease(YoyoMoove, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
        if (directionChosen) Explode();
    }
    // The charge is 0 right after a blast and 0.25 when `Cooldown` is down to 150.
    weapons::ShowCharge(gauge.get(), 1 - static_cast<float>(Cooldown) / kCooldown, isBlue, Cooldown <= 0);

    if (Rigidbody2D* body = rb.get()) {
        if (Cooldown > kFrozenAbove) {
            body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
        } else {
            body->AddForce(YoyoMoove * speed * kPull * Time::fixedDelta());
            // By the step `Cooldown` reaches 150, `yoyoPower` has run from 30 down to -20, so the
            // freeze lifts at once.
            if (yoyoPower <= 0) body->SetConstraints(RigidbodyConstraints2D::None);
        }
    }
    SlowParried(rb.get(), stopCounter);
}

void Yoyo::Explode() {
    directionChosen = false;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    const Vec2 at = transform().position();
    if (GameObject* look = ExplosionYoyo.get()) {
        look->SetActive(false);  // a blast still showing starts again
        look->transform().SetPosition(at);
        look->SetActive(true);
    }
    if (GameObject* blast = ExplosionYoyoCollider.get()) {
        // Switched off, moved and switched on again, in that order, so the blast begins afresh
        // here and not where the last one stood.
        blast->SetActive(false);
        blast->transform().SetPosition(at);
        if (auto* body = blast->GetComponent<Rigidbody2D>()) body->SetPosition(at);
        blast->SetActive(true);
    }
    yoyoPower = kPowerSteps;
    Cooldown = kCooldown;
    if (SpriteRenderer* s = ImageIsReady.get()) s->color = kSpent;
}

void Yoyo::OnCollisionEnter2D(const Collision2D& c) { Parried(c, rb.get(), stopCounter); }

}  // namespace sk::duel
