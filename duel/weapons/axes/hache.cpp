/*
 * Drives the battle axe through Cooldown, a countdown of physics steps that FixedUpdate sets at
 * release and lowers at its end. Its value picks the phase: leap, slam, return to the ordinary
 * layer, then ready again. Touch reads the same number, together with the Impact flag, to decide
 * whether contact with the ground raises Montagne, so the motion and the eruption share one clock.
 */
#include "duel/weapons/axes/hache.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void Hache::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Bang();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    Indicators(true);
}

void Hache::Indicators(bool ready) {
    const Color c = ready ? weapons::SideColor(isBlue) : Color::White();
    for (SpriteRenderer* s : {symboleUlt.get(), symboleUlt1.get(), symboleUlt2.get()})
        if (s) s->color = c;
}

void Hache::FixedUpdate() {
    const float step = Time::fixedDelta();
    // This uses the aim read in the step before, since direction is refreshed just below.
    if (Rigidbody2D* arm = Bras.get()) arm->AddForce(direction * maniment * step);
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    if (direction.x != 0 || direction.y != 0) Power = direction;
    const bool ready = Cooldown <= 0;
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    // Cooldown goes on below zero, so this equality repaints the symbols once per use rather than
    // in each ready step.
    if (Cooldown == 0) Indicators(true);
    if (ready) weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    if (directionChosen) {
        directionChosen = false;
        if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
        Cooldown = kCooldown;
        gameObject()->SetLayer(gameObject()->layer() == layers::kLeftWeapon ? layers::kLeftSpecial
                                                                            : layers::kRightSpecial);
        if (Rigidbody2D* body = Corps.get())
            body->SetConstraints(body->constraints() | RigidbodyConstraints2D::FreezeRotation);
        Indicators(false);
        Impact = false;
    }

    Rigidbody2D* body = Corps.get();
    // The step of release already leaps: 270 to 251 pushes up, 250 pushes neither way, 249 to 211
    // pushes down. The aim can steer sideways during both pushes.
    if (body && Cooldown > kLeapUntil) {
        body->AddForce(Vec2{direction.x * kSideways, kLeap} * step, ForceMode2D::Impulse);
    } else if (body && Cooldown > kSlamUntil && Cooldown < kLeapUntil) {
        body->AddForce(Vec2{direction.x * kSideways, kSlam} * step, ForceMode2D::Impulse);
        if (Rigidbody2D* axe = rb.get()) axe->AddForce(Vec2{0, kAxeSlam} * step, ForceMode2D::Impulse);
    }
    if (Cooldown == kLayerBackAt) {
        gameObject()->SetLayer(gameObject()->layer() == layers::kLeftSpecial ? layers::kLeftWeapon
                                                                             : layers::kRightWeapon);
        // Clears just the rotation bit, leaving the other constraints as they were.
        if (body) body->SetConstraints(body->constraints() & ~RigidbodyConstraints2D::FreezeRotation);
    }
    --Cooldown;
    ++timeFirsAtt;
}

void Hache::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->gameObject()) Touch(*other->gameObject());
}

void Hache::Touch(const GameObject& other) {
    if (other.tag != "sol" && other.tag != "rebond") return;
    GameObject* rock = Montagne.get();
    // Eruptions are allowed from 244 down to 1, well past the slam's last push: a touch at 245
    // does nothing, one at 244 can raise the rock. A rock still standing is not moved, and Impact
    // blocks a second one in the same use.
    if (!rock || rock->activeSelf() || Cooldown < 1 || Cooldown > kEruptionFrom || Impact) return;
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    const GameObject* edge = Tranchant.get();
    // Placed before it is shown, because the eruption grows from where it appears.
    rock->transform().SetPosition(edge ? edge->transform().position() : transform().position());
    rock->transform().SetRotation(0);
    rock->SetActive(true);
    Impact = true;
}

}  // namespace sk::duel
