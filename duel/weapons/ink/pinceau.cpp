/*
 * Swings the brush and times its ultimate, all from the fixed step. Each step pushes the body,
 * reads the aim and, once the cooldown has run out, lets the arm-and-release check decide on a
 * fling. Fling restarts the pooled blob, whose own component takes over from there.
 */
#include "duel/weapons/ink/pinceau.h"

#include "duel/battle_game_manager.h"
#include "duel/duel_sounds.h"
#include "duel/control/player_direction.h"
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

void Pinceau::Start() {
    // Fills in only the links the builder left empty.
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    gManag = BattleGameManager::instance;
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
}

void Pinceau::FixedUpdate() {
    if (Rigidbody2D* body = rb.get()) body->AddForce(YoyoMoove * speed * Time::fixedDelta());
    --Cooldown;
    ++timeFirsAtt;
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    const bool aiming = direction.x != 0 || direction.y != 0;
    if (aiming) Power = direction;
    YoyoMoove = direction;
    // Keeps the last real direction, since the stick may read zero when the fling comes. After a
    // fling sets Cooldown to 225, the old direction stays for 75 steps; from the 76th, at 149, it
    // follows the aim again.
    if (aiming && Cooldown < kAimKeptBelow) YoyoPower = direction;
    if (Cooldown > 0) return;
    if (SpriteRenderer* s = ImageIsReady.get()) s->color = weapons::SideColor(IsBlue);
    weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    if (!directionChosen) return;
    // Cleared at once so that one release gives one fling.
    directionChosen = false;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    Fling();
}

void Pinceau::Fling() {
    if (GameObject* ink = Encre.get()) {
        // Switching off and on runs Encre's OnDisable and OnEnable: a blob still linked lets go,
        // and the new flight starts from count 0.
        ink->SetActive(false);
        ink->transform().SetPosition(transform().position());
        ink->SetActive(true);
        if (auto* body = ink->GetComponent<Rigidbody2D>()) {
            body->SetPosition(transform().position());
            // Cleared first, so the speed comes from the impulse alone.
            body->SetVelocity({});
            body->AddForce(YoyoPower * kFlingImpulse, ForceMode2D::Impulse);
        }
    }
    yoyoPower = 30;
    Cooldown = kUltimateCooldown;
    if (SpriteRenderer* s = ImageIsReady.get()) s->color = Color::White();
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility, 0.5f);
}

}  // namespace sk::duel
