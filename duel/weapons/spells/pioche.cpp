/*
 * Steers the pickaxe and puts one of three reused objects into play per cooldown. Release spends
 * the choice in `StatePower` and hides its logo; Draw picks the next one when `Cooldown` comes
 * down to zero. Until then `StatePower` still names the object just used, and Release relies on
 * this when it hides the icon last.
 */
#include "duel/weapons/spells/pioche.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

namespace {

// Switches `g` off, puts it at `at` turned by `degrees` and switches it on again at rest.
void Respawn(GameObject* g, Vec2 at, float degrees) {
    // `g` must not be null. Going off and on restarts what hangs on enabling, such as the piston's
    // step count, even when the object is still out from the last time.
    g->SetActive(false);
    g->transform().SetPositionAndRotation(at, degrees);
    g->SetActive(true);
    if (auto* body = g->GetComponent<Rigidbody2D>()) {
        body->SetPosition(at);
        body->SetRotation(degrees);
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
}

}  // namespace

void Pioche::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Bang();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    Draw();
}

GameObject* Pioche::ChoiceLogo(int choice) const {
    // A value other than the TNT or the rock gives the piston's logo.
    return choice == kTnt ? TntLogo.get() : choice == kRock ? RockLogo.get() : PistonLogo.get();
}

// The next object, and the logo that tells it.
void Pioche::Draw() {
    StatePower = Random::RangeInt(0, kChoices);
    if (GameObject* logo = Logo.get()) logo->SetActive(true);
    for (int c = 0; c < kChoices; ++c)
        if (GameObject* icon = ChoiceLogo(c)) icon->SetActive(c == StatePower);
}

void Pioche::FixedUpdate() {
    if (Rigidbody2D* body = rb.get()) body->AddForce(direction * maniment * Time::fixedDelta());
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    if (direction.x != 0 || direction.y != 0) Power = direction;
    const bool ready = Cooldown <= 0;
    if (ready) weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    // Written only when the mark is out of step with the cooldown. In a step that releases it is
    // hidden here and shown again by Release.
    if (GameObject* mark = symboleUlt.get(); mark && mark->activeSelf() == ready) mark->SetActive(!ready);
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    if (directionChosen) Release();
    // True once per cooldown, as the count goes on below zero. From 150 it is met 149 steps after
    // the release, so the logo is back just before the first ready step. At the start the count
    // goes from 0 to -1, and the draw made in Start stands.
    if (--Cooldown == 0) Draw();
    ++timeFirsAtt;
}

void Pioche::Release() {
    directionChosen = false;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    Cooldown = kCooldown;
    if (GameObject* logo = Logo.get()) logo->SetActive(false);
    if (GameObject* mark = symboleUlt.get()) mark->SetActive(true);
    const Transform& pick = transform();
    if (StatePower == kTnt) {
        if (GameObject* tnt = Tnt.get()) {
            // The TNT keeps the angle it had last; Respawn clears its speed, so the impulse has to
            // follow.
            Respawn(tnt, pick.position(), tnt->transform().rotation());
            if (auto* body = tnt->GetComponent<Rigidbody2D>()) body->AddForce(Power * kTntImpulse, ForceMode2D::Impulse);
        }
    } else if (StatePower == kRock) {
        // `aside` is in the pick's own axes, so the spot turns with it, while the rock itself
        // appears upright.
        if (GameObject* rock = Rock.get()) Respawn(rock, pick.TransformPoint({aside, 0}), 0);
    } else if (GameObject* piston = Piston.get()) {
        // The piston punches along its own -y; the half turn points that along the pick's +y, the
        // way its handle runs.
        Respawn(piston, pick.TransformPoint({aside, 0}), pick.rotation() + 180);
    }
    if (GameObject* icon = ChoiceLogo(StatePower)) icon->SetActive(false);
}

}  // namespace sk::duel
