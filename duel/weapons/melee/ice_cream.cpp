/*
 * Aims the cone every physics step and throws its scoop when a ready ultimate is released. Start
 * fills in the links left empty and gives the mark its ready colour, which fits a Cooldown that
 * begins at 0. FixedUpdate then aims, tests for a release, launches, and counts the steps, in that
 * order.
 */
#include "duel/weapons/melee/ice_cream.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/axes/montagne_app.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/melee/melee_steps.h"
#include "duel/weapons/ranged/shooter_steps.h"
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

void IceCream::Start() {
    weapons::FindMeleeLinks(*this);
    if (!PowerAbility) PowerAbility = sounds::Jump();
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    if (SpriteRenderer* s = symboleUlt.get()) s->color = ReadyColor(isBlue);
}

void IceCream::FixedUpdate() {
    weapons::AimMelee(*this, rb.get());
    if (weapons::ReadyAndReleased(*this, symboleUlt.get(), ReadyColor(isBlue), Color::White())) {
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
        // Without a scoop the release is still spent: the sound, the white mark and the cooldown
        // do not depend on it.
        if (GameObject* scoop = Montagne.get()) {
            // Turned round, the scoop's -y runs out of the cone's open end.
            weapons::LaunchProjectile(scoop, transform(), {0, -kLaunch}, 180, true);
            // Each scoop raises its own eruption where it lands.
            if (auto* landing = scoop->GetComponent<MontagneApp>()) landing->SetEnabled(true);
        }
        if (SpriteRenderer* s = symboleUlt.get()) s->color = Color::White();
        // Set before the decrement below, so the next step already sees 149.
        Cooldown = kCooldown;
    }
    --Cooldown;
    ++timeFirsAtt;
}

}  // namespace sk::duel
