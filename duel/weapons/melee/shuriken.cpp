/*
 * Pulls the held star along the aim and turns releases into a cycle of throws and a dash.
 * FixedUpdate does the timing: Cooldown counts down to the next ultimate and FireCooldown to the
 * end of a dash, while NumberShuriken picks between Throw and Dash. Dash and Back are a pair, Back
 * undoing the handling, the collider, the flame and, through Vanish, the fighter's look.
 */
#include "duel/weapons/melee/shuriken.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/ghost.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void Shuriken::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Jump();
    if (!PowerAbilityUltime) PowerAbilityUltime = sounds::Dash();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    if (!ownCollider) ownCollider = gameObject()->GetComponent<Collider2D>();
}

void Shuriken::FixedUpdate() {
    // Dash stores 120 late in its own step, so the next step tests 120 and the 118th tests 3; the
    // decrement then leaves 2, which makes dashing() false in the step that runs Back.
    if (FireCooldown-- == kBackAt + 1) Back();  // 118 steps after the dash
    // The pull uses the aim read in the previous step, since direction is refreshed just below.
    if (Rigidbody2D* body = rb.get()) body->AddForce(direction * maniment * Time::fixedDelta());
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    // Power keeps the last aim that was not zero, so a throw or dash still has a heading when the
    // stick is back at rest.
    if (direction.x != 0 || direction.y != 0) Power = direction;
    const bool ready = Cooldown <= 0;
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    // Cooldown goes on falling below zero, so testing for equality switches the mark on once per
    // reload. With NumberShuriken at 0, 1 or 2 it is the throw mark, at 3 the dash mark.
    if (Cooldown == 0) {
        GameObject* mark = (NumberShuriken < kThrows ? symboleUlt : FireCooldownIndic).get();
        if (mark) mark->SetActive(true);
    }
    if (ready) weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    if (directionChosen) {
        directionChosen = false;
        if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
        if (NumberShuriken < kThrows) Throw();
        else Dash();
    }
    --Cooldown;
    ++timeFirsAtt;
}

void Shuriken::Throw() {
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    if (GameObject* mark = symboleUlt.get()) mark->SetActive(false);
    if (GameObject* star = Montagne.get()) {
        weapons::LaunchProjectile(star, transform(), {}, 180, true);
        if (auto* body = star->GetComponent<Rigidbody2D>()) {
            body->AddForce(Power * kThrowImpulse, ForceMode2D::Impulse);
            body->AddTorque(static_cast<float>(Random::RangeInt(kTorqueFrom, kTorqueTo)));
        }
    }
    // Counted even when there is no star to launch, so the cycle still moves on to the dash.
    ++NumberShuriken;
    Cooldown = kThrowCooldown;
}

void Shuriken::Dash() {
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbilityUltime);
    if (GameObject* mark = FireCooldownIndic.get()) mark->SetActive(false);
    FireCooldown = kDashSteps;
    // These 125 steps outlast the 118 of the dash, so Back has divided maniment again before
    // another release can multiply it: 60 becomes 1200, then 60.
    Cooldown = kDashCooldown;
    maniment *= kDashHandling;
    if (Collider2D* c = ownCollider.get()) c->SetEnabled(false);
    Vanish(true);
    // Shown once the fighter has gone: the flame is what the eye follows.
    if (GameObject* flame = fire.get()) flame->SetActive(true);
    if (Rigidbody2D* body = rb.get()) body->AddForce(Power * kDashImpulse, ForceMode2D::Impulse);
    NumberShuriken = 0;
}

void Shuriken::Back() {
    maniment /= kDashHandling;
    if (GameObject* flame = fire.get()) flame->SetActive(false);
    Vanish(false);
    if (Collider2D* c = ownCollider.get()) c->SetEnabled(true);
}

// Gone: every sprite of the fighter clear and his body on the intangible layer. Back: the body on
// its side's layer and every sprite as it was (a translucent one stays translucent).
void Shuriken::Vanish(bool on) {
    GameObject* fighter = PlayerParent.get();
    if (on) {
        faded_.clear();
        if (fighter)
            fighter->ForEachComponentInChildren<SpriteRenderer>(false, [this](SpriteRenderer* s) {
                faded_.emplace_back(s, s->color.a);
                s->color.a = 0;
            });
        weapons::SetGhost(fighter, PlayerOneOrTwo, gManag.get(), true, 0);
    } else {
        weapons::SetGhost(fighter, PlayerOneOrTwo, gManag.get(), false);
        // The saved alphas go back after SetGhost has run, so they are the final values.
        for (auto& [sprite, alpha] : faded_)
            if (SpriteRenderer* s = sprite.get()) s->color.a = alpha;
        faded_.clear();
    }
}

}  // namespace sk::duel
