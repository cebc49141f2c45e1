#include "duel/weapons/melee/ice_cream.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/axes/montagne_app.h"
#include "duel/weapons/effects/projectile_launch.h"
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
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Jump();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    if (SpriteRenderer* s = symboleUlt.get()) s->color = ReadyColor(isBlue);
}

void IceCream::FixedUpdate() {
    if (Rigidbody2D* body = rb.get()) body->AddForce(direction * maniment * Time::fixedDelta());
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    if (direction.x != 0 || direction.y != 0) Power = direction;
    const bool ready = Cooldown <= 0;
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    if (ready) {
        if (SpriteRenderer* s = symboleUlt.get()) s->color = ReadyColor(isBlue);
        weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    }
    if (directionChosen) {
        directionChosen = false;
        if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
        if (GameObject* scoop = Montagne.get()) {
            // Turned round, the scoop's -y runs out of the cone's open end.
            weapons::LaunchProjectile(scoop, transform(), {0, -kLaunch}, 180, true);
            // Each scoop raises its own eruption where it lands.
            if (auto* landing = scoop->GetComponent<MontagneApp>()) landing->SetEnabled(true);
        }
        if (SpriteRenderer* s = symboleUlt.get()) s->color = Color::White();
        Cooldown = kCooldown;
    }
    --Cooldown;
    ++timeFirsAtt;
}

}  // namespace sk::duel
