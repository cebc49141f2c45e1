/*
 * Gives its wearer faster legs and a leap that arms a blast. FixedUpdate reads the aim and, once
 * the cooldown is over, lets a release start the leap and set `GoOn`; the next collision uses that
 * flag up and places the blast. Each boot runs its own cooldown and adds its own impulse, while
 * `MainBoot` keeps the gauge, the count and the leap's sound to one of the pair.
 */
#include "duel/weapons/tethered/boot.h"

#include "duel/battle_game_manager.h"
#include "duel/body/jambe.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/knock_back.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void Boot::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Jump();
    if (!PowerAbilityExplosion) PowerAbilityExplosion = sounds::Bang();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    // The speed is assigned, not scaled, so a second boot setting the same legs changes nothing.
    for (Jambe* leg : {vite.get(), vite2.get()})
        if (leg) leg->revSpeed = kLegSpeed;
    weapons::SetKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBackForce, kKnockBackRadius);
    TrailColor(false);
}

void Boot::TrailColor(bool white) {
    if (ParticleSystem* trail = TrailYOYO.get()) trail->startColor = white ? Color::White() : weapons::SideColor(IsBlue);
}

void Boot::FixedUpdate() {
    // Worn, not swung: the aim only arms and releases.
    YoyoMoove = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    if (YoyoMoove.x != 0 || YoyoMoove.y != 0) YoyoPower = YoyoMoove;
    const bool ready = Cooldown <= 0;
    if (MainBoot) weapons::ShowReady(ImageIsReady.get(), IsBlue, ready);
    // An unused blast expires here. This must come before the release below, which sets `GoOn`
    // again in the same step.
    if (ready) {
        TrailColor(false);
        GoOn = false;
        weapons::ArmAndRelease(YoyoMoove, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    }
    if (directionChosen) {
        directionChosen = false;
        if (MainBoot) {
            if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
            if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
        }
        // The decrement below already runs in this step, leaving 199, so the boot is ready again
        // 200 steps after the release.
        Cooldown = kCooldown;
        if (Rigidbody2D* body = rb.get()) body->AddForce({0, kLeap}, ForceMode2D::Impulse);
        TrailColor(true);
        GoOn = true;
    }
    --Cooldown;
    ++timeFirsAtt;
}

void Boot::OnCollisionEnter2D(const Collision2D&) {
    if (!GoOn) return;
    // Cleared before the blast is checked: the first contact spends the charge even if a blast is
    // still active and none is started.
    GoOn = false;
    GameObject* blast = ExplosionYoyo.get();
    if (!blast || blast->activeSelf()) return;
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbilityExplosion);
    blast->transform().SetPosition(transform().position());
    blast->SetActive(true);
}

}  // namespace sk::duel
