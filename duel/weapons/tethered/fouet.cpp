/*
 * Drags a lash around the hand with two forces, one along the aim and one from a spring whose
 * target moves with the aim. FixedUpdate works out both from the raw aim, so its length sets how
 * far the lash reaches, and LateUpdate draws the rope between lash and hand. Contacts and steps
 * share `stopCounter`, through which the yo-yo's parry code slows the lash.
 */
#include "duel/weapons/tethered/fouet.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/weapons/effects/knock_back.h"
#include "duel/weapons/effects/rope.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/tethered/yoyo.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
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

void fouet::Start() {
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    if (const LineRenderer* rope = filDuYoyo.get()) nbFilCoin = rope->positionCount();
    weapons::SetKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBackForce, kKnockBackRadius);
}

// The rope: the lash, twice the midpoint to the hand, the hand.
void fouet::LateUpdate() {
    const GameObject* hand = Bras.get();
    if (!hand) return;
    const Vec2 tip = transform().position(), grip = hand->transform().position();
    const Vec2 middle = (tip + grip) / 2;
    // The rope has four points but only three places, so the midpoint fills both inner ones.
    weapons::DrawRope(filDuYoyo.get(), tip, middle, middle, grip);
}

void fouet::FixedUpdate() {
    const float step = Time::fixedDelta();
    --Cooldown;
    ++timeFirsAtt;
    const Vec2 raw = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                      rightJoystick.get(), JoystickOnZero);
    YoyoMoove = raw;
    const Vec2 tip = transform().position();
    const GameObject* hand = Bras.get();
    // Without a hand the lash stands in for it, so with no aim the spring pulls nowhere.
    const Vec2 grip = hand ? hand->transform().position() : tip;
    position = (grip - tip) / 10;
    if ((raw.x != 0 || raw.y != 0) && Cooldown < kAimKeptBelow) YoyoPower = raw;
    // An aim of length 0.5 puts the target 20 units out; a zero aim puts it on the hand, which
    // draws the lash back in.
    const Vec2 target = grip + raw * kReach;
    if (GameObject* cible = PositionCible.get()) cible->transform().SetPosition(target);
    if (Rigidbody2D* body = rb.get()) {
        body->AddForce(YoyoMoove * speed * step);
        const Vec2 pull = target - tip;
        // The offset times its squared length: before the step factor, 10 units give 1000 and 20
        // units give 8000.
        body->AddForce(pull * pull.SqrLength() * step);
    }

    if (Cooldown <= 0) {
        // The sprite's present alpha is multiplied in, so the side's colour does not replace its
        // transparency.
        if (SpriteRenderer* t = TrailYOYO.get()) t->color = weapons::SideColor(isBlue) * Color(1, 1, 1, t->color.a);
        if (SpriteRenderer* s = ImageIsReady.get()) s->color = Yoyo::ReadyColor(isBlue);
        // A release is taken and has no effect.
        weapons::ArmAndRelease(raw.Normalized(), timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
        directionChosen = false;
    }

    Yoyo::SlowParried(rb.get(), stopCounter);
}

// Passes the same body and counter that SlowParried gets at the end of each FixedUpdate.
void fouet::OnCollisionEnter2D(const Collision2D& c) { Yoyo::Parried(c, rb.get(), stopCounter); }

}  // namespace sk::duel
