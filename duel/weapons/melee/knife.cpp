/*
 * Turns releases of the aim into a run of slashes, each with a thrown slice and a fading trail.
 * FixedUpdate reads the aim, lets a release through only when Cooldown has run out, then calls
 * Slash and, in the same step, Trail. Slash sets up the state that Trail uses up over the
 * following steps: the trail's two points, its width and timeSlach.
 */
#include "duel/weapons/melee/knife.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/knock_back.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/point_effector.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void Knife::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!ImageIsReady) ImageIsReady = gameObject()->GetComponentInChildren<SpriteRenderer>();
    weapons::SetKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBackForce, kKnockBackRadius);
}

void Knife::FixedUpdate() {
    YoyoMoove = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    // The slice flies along YoyoPower because the aim may be back at zero on release. After the
    // third slash Cooldown starts at 250, so aims are ignored for the next 100 steps and recorded
    // again from 149 down.
    if ((YoyoMoove.x != 0 || YoyoMoove.y != 0) && Cooldown < kRecordBelow) YoyoPower = YoyoMoove;
    const bool ready = Cooldown <= 0;
    if (ready) {
        weapons::ArmAndRelease(YoyoMoove, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
        if (SpriteRenderer* s = ImageIsReady.get()) s->color = weapons::SideColor(isBlue);
    }
    weapons::ShowReady(Gauge.get(), isBlue, ready);
    if (directionChosen) Slash();
    Trail();
    --Cooldown;
    ++timeFirsAtt;
}

void Knife::Slash() {
    directionChosen = false;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    GameObject* slice = SliceKnife.get();
    if (slice && !slice->activeSelf()) {
        // The launch gets a zero vector; the push comes from the impulse on the next line, along
        // the recorded aim.
        weapons::LaunchProjectile(slice, transform(), {});
        if (auto* body = slice->GetComponent<Rigidbody2D>()) body->AddForce(YoyoPower * kSliceImpulse, ForceMode2D::Impulse);
    }
    Cooldown = kSlashCooldown;
    ++numberOfUlt;
    if (LineRenderer* trail = TraceKnife.get()) {
        const Vec2 here = transform().position();
        // Both points start at the knife, so the trail has no length until Trail moves point 1.
        trail->SetPositions({here, here});
        trail->SetWidth(1);
        trail->gameObject()->SetActive(true);
    }
    timeSlach = kTrailSteps;
    // The count has no time limit: slashes with long pauses between them still add up to three.
    // The long rest replaces the short cooldown set above.
    if (numberOfUlt == kSlashes) {
        if (SpriteRenderer* s = ImageIsReady.get()) s->color = Color::White();
        Cooldown = kRestCooldown;
        numberOfUlt = 0;
    }
}

// The trail's end follows the knife for 30 steps; the trail thins out and goes.
void Knife::Trail() {
    LineRenderer* trail = TraceKnife.get();
    if (!trail) return;
    if (timeSlach > 0) {
        --timeSlach;
        trail->SetPosition(1, transform().position());
    }
    if (trail->endWidth > 0) {
        trail->endWidth -= kEndShrink;
        trail->startWidth -= kStartShrink;
        // From width 1 the start loses 0.051 a step, so it is 0.133 after 17 steps and 0.082 after
        // 18, when the trail is hidden. That is before the next slash can come, 20 steps on.
        if (trail->startWidth < kTrailGoneBelow) trail->gameObject()->SetActive(false);
    }
}

}  // namespace sk::duel
