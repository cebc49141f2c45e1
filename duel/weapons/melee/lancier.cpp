/*
 * Levels a spear held by two arms by pushing them in opposite directions, and throws a separate
 * spear on a release. FixedUpdate applies the forces, reads the new aim, then checks for a release
 * once Cooldown has run out. Throw does the launch and restarts Cooldown, which closes the release
 * check until it has counted down again.
 */
#include "duel/weapons/melee/lancier.h"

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

void Lancier::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (SpriteRenderer* mark = symboleUlt.get()) mark->color = weapons::SideColor(isBlue);
    // Without limits the elbow can bend as far as the opposite pull takes it.
    if (HingeJoint2D* elbow = AutreBrasJoint.get()) elbow->SetUseLimits(false);
}

void Lancier::FixedUpdate() {
    const float step = Time::fixedDelta();
    // Both forces use the direction from the previous step. At the defaults the main arm is pushed
    // with 70 and the other pulled back with 25, so the pair still moves towards the aim.
    if (Rigidbody2D* arm = Bras.get()) arm->AddForce(direction * maniment * step);
    if (Rigidbody2D* other = AutreBras.get()) other->AddForce(-direction * ReculLance * step);
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    // Throw uses Power, which keeps its value when the stick returns to zero.
    if (direction.x != 0 || direction.y != 0) Power = direction;

    const bool ready = Cooldown <= 0;
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    if (ready) {
        if (SpriteRenderer* mark = symboleUlt.get()) mark->color = weapons::SideColor(isBlue);
        weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    }
    if (directionChosen) {
        directionChosen = false;
        if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
        Throw();
    }
    --Cooldown;
    ++timeFirsAtt;
}

void Lancier::Throw() {
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    // The mark stays black until Cooldown reaches 0, when FixedUpdate gives it the side colour
    // again.
    if (SpriteRenderer* mark = symboleUlt.get()) mark->color = Color::Black();
    if (GameObject* spear = Montagne.get()) {
        spear->SetActive(false);  // a spear still flying starts its flight again from the hand
        spear->transform().SetPosition(transform().position());
        spear->transform().SetRotation(transform().rotation());
        spear->SetActive(true);
        if (auto* body = spear->GetComponent<Rigidbody2D>()) {
            // The body gets the same pose as the transform, so both agree on where the flight
            // begins.
            body->SetPosition(transform().position());
            body->SetRotation(transform().rotation());
            // Speed and spin left from an earlier flight are cleared before the impulse; otherwise
            // they would add to it and bend the throw.
            body->SetVelocity({});
            body->SetAngularVelocity(0);
            body->AddForce(Power * kThrow, ForceMode2D::Impulse);
        }
    }
    Cooldown = kCooldown;
}

}  // namespace sk::duel
