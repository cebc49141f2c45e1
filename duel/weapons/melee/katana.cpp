/*
 * Pulls the blade towards the aim and, on a release, lights a flame that multiplies the pull for a
 * while. Two counters run side by side in FixedUpdate: FireCooldown ends the flame and Cooldown
 * allows the next release. The flame must end before the next release, because lighting it
 * multiplies maniment and putting it out divides it back.
 */
#include "duel/weapons/melee/katana.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void katana::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    if (SpriteRenderer* s = symboleUlt.get()) s->color = weapons::SideColor(isBlue);
}

// The push uses the direction read in the previous step, as the aim is read after it.
void katana::FixedUpdate() {
    // The flame goes out 148 steps after the release.
    if (FireCooldown-- == kOutAt + 1) {
        if (SpriteRenderer* s = symboleUlt.get()) s->color = Color::White();
        maniment /= kFireHandling;
        if (GameObject* flame = fire.get()) flame->SetActive(false);
    }
    // With the default maniment of 60 the factor is 600 while the flame burns and 60 again
    // afterwards.
    if (Rigidbody2D* body = rb.get()) body->AddForce(direction * maniment * Time::fixedDelta());
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    if (direction.x != 0 || direction.y != 0) Power = direction;
    const bool ready = Cooldown <= 0;
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    if (ready) {
        if (SpriteRenderer* s = symboleUlt.get()) s->color = weapons::SideColor(isBlue);
        weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    }
    if (directionChosen) {
        directionChosen = false;
        if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
        if (GameObject* flame = fire.get()) flame->SetActive(true);
        // The next step compares 150, the one after 149, so the value 3 that ends the flame comes
        // up on the 148th step. The counter then runs on below zero, and the equality test cannot
        // match again until another release.
        FireCooldown = kFireSteps;
        maniment *= kFireHandling;
        if (SpriteRenderer* s = symboleUlt.get()) s->color = Color(1, 1, 1, 0.3f);
        // 375 steps outlast the fire, so maniment is never multiplied twice in a row.
        Cooldown = kCooldown;
    }
    --Cooldown;
    ++timeFirsAtt;
}

}  // namespace sk::duel
