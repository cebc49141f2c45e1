/*
 * Pushes the shaft along the aim and, on a release, runs a combo that slides the head out and back
 * by moving its hinge anchor. Cooldown is the clock for both: it times the combo at its high end
 * and allows the next release at 0. FixedUpdate starts and stops the combo, and Thrust moves it on
 * by one step.
 */
#include "duel/weapons/melee/lance.h"

#include <algorithm>

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void Lance::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
}

// Only y varies: x stays 0, so the head keeps to the shaft's axis.
void Lance::SetHead(float y) {
    if (HingeJoint2D* joint = JointManche.get()) joint->SetAnchor({0, y});
}

void Lance::FixedUpdate() {
    const float step = Time::fixedDelta();
    Rigidbody2D* shaft = rb.get();
    if (shaft) shaft->AddForce(YoyoMoove * speed * step);
    YoyoMoove = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    if (YoyoMoove.x != 0 || YoyoMoove.y != 0) YoyoPower = YoyoMoove;

    const bool ready = Cooldown <= 0;
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    if (ready) {
        if (SpriteRenderer* mark = symboleUlt.get()) mark->color = weapons::SideColor(isBlue);
        weapons::ArmAndRelease(YoyoMoove, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    }
    if (directionChosen) {
        directionChosen = false;
        if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
        Cooldown = kCooldown;
        if (SpriteRenderer* mark = symboleUlt.get()) mark->color = Color::White();
        // Adding the flag with OR keeps the constraints the shaft already has; the end of the
        // combo clears this one alone.
        if (shaft) shaft->SetConstraints(shaft->constraints() | RigidbodyConstraints2D::FreezeRotation);
        AvantArriere = true;
        avant = false;  // the first step turns it forward, with the stroke's sound
    }

    // Thrust runs in the release step too, at Cooldown 200, and last at 131, which makes 70 steps.
    // At exactly 130 the head goes back and the shaft may turn again.
    if (AvantArriere && Cooldown > kComboUntil) Thrust(step);
    if (AvantArriere && Cooldown == kComboUntil) {
        AvantArriere = avant = false;
        SetHead(kAnchorBack);
        if (shaft) shaft->SetConstraints(shaft->constraints() & ~RigidbodyConstraints2D::FreezeRotation);
    }
    --Cooldown;
    ++timeFirsAtt;
}

void Lance::Thrust(float step) {
    HingeJoint2D* joint = JointManche.get();
    if (!joint) return;
    float y = joint->anchor().y;
    // The clamp below brings y to the back limit itself, so this test catches the turn and plays
    // one sound for each forward stroke.
    if (!avant && y <= kAnchorBack) {
        avant = true;
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    }
    if (avant) {
        // From -0.1 the head needs 7 steps of 0.12 to reach 0.65, the last one cut short by the
        // clamp.
        y = std::min(y + NewAnchorSpeed, kAnchorOut);
        // YoyoPower follows the stick during the combo, so a stroke can change direction midway.
        if (Rigidbody2D* shaft = rb.get()) shaft->AddForce(YoyoPower * kThrust * speed * step);
        if (y >= kAnchorOut) avant = false;
    } else {
        // The way back takes 0.08 a step, so 10 steps, and gives the shaft no extra push.
        y = std::max(y - NewAnchorSpeed / 1.5f, kAnchorBack);
    }
    joint->SetAnchor({0, y});
}

}  // namespace sk::duel
