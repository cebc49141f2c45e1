/*
 * Runs a wand that holds one randomly drawn spell and casts it when the ultimate is released. Each
 * fixed step pulls the body and reads the aim; once the cooldown has run out, ArmAndRelease may
 * raise directionChosen, which sends control to Release. Release launches from the pool matching
 * StatePower, restarts the cooldown and draws the next spell. From then on StatePower names the
 * coming spell, which ShowSpell reveals once the wand is ready.
 */
#include "duel/weapons/spells/baguette.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/pool.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/spells/wand_gear.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void Baguette::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbilityAttack) PowerAbilityAttack = sounds::Dash();
    if (!PowerAbilityShield) PowerAbilityShield = sounds::Block();
    if (!PowerAbilityTeleport) PowerAbilityTeleport = sounds::Jump();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    StatePower = Random::RangeInt(0, kSpells);
    ShowSpell(true);
}

// The sparks and the star take the next spell's colour while the wand is ready; while it cools
// the star is white and the sparks thin out.
void Baguette::ShowSpell(bool ready) {
    const Color c = SpellColor(StatePower);
    if (ParticleSystem* trail = TrailBaguette.get()) {
        // While cooling, the sparks keep their last colour, so the spell already drawn stays
        // hidden.
        if (ready) trail->startColor = c;
        trail->emissionRate = ready ? 40.0f : 8.0f;
    }
    if (SpriteRenderer* star = Etoile.get()) star->color = ready ? c : Color::White();
}

void Baguette::FixedUpdate() {
    const float step = Time::fixedDelta();
    // Pulls along the aim of the previous step, since direction is refreshed just below.
    if (Rigidbody2D* body = rb.get()) body->AddForce(direction * maniment * step);
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    if (direction.x != 0 || direction.y != 0) Power = direction;
    const bool ready = Cooldown <= 0;
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    if (ready) {
        ShowSpell(true);
        weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    }
    if (directionChosen) Release();
    --Cooldown;
    ++timeFirsAtt;
}

void Baguette::Release() {
    // Cleared here, or FixedUpdate would cast again on the next step.
    directionChosen = false;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    // The cast is counted and the cooldown started before a pool is searched, so an empty pool
    // still spends the spell.
    Cooldown = kCooldown;
    const Transform& from = Baguet ? Baguet->transform() : transform();
    AudioSource* s = source.get();
    if (StatePower == kBolt) {
        if (GameObject* bolt = weapons::FirstInactive(arrow)) {
            // With speed at 3, the impulses per axis are -3 here, -6 for the box and -2 for the
            // last branch.
            weapons::LaunchProjectile(bolt, from, {-speed, -speed});
            if (s) s->PlayOneShot(PowerAbilityAttack);
        }
    } else if (StatePower == kBox) {
        if (GameObject* box = weapons::FirstInactive(caisse)) {
            weapons::LaunchProjectile(box, from, {-2 * speed, -2 * speed});
            // A quarter turn on itself, then a unit back along its own x: it leaves clear of the tip.
            const float turned = box->transform().rotation() + 45;
            // From a rotation of 0 the box turns to 45 and shifts by about (-0.71, -0.71), one
            // unit along the diagonal.
            const Vec2 at = box->transform().position() + Vec2::Rotate({-1, 0}, turned);
            box->transform().SetRotation(turned);
            box->transform().SetPosition(at);
            if (Rigidbody2D* body = box->GetComponent<Rigidbody2D>()) {
                // The body takes the same pose as the transform, so the two agree.
                body->SetRotation(turned);
                body->SetPosition(at);
            }
            if (s) s->PlayOneShot(PowerAbilityShield);
        }
    } else if (GameObject* shot = weapons::FirstInactive(Teleportation)) {
        weapons::LaunchProjectile(shot, from, {-speed / 1.5f, -speed / 1.5f});
        if (s) s->PlayOneShot(PowerAbilityTeleport);
    }
    // Drawn only after the launch, because the branches above still read StatePower.
    StatePower = Random::RangeInt(0, kSpells);
    ShowSpell(false);
}

}  // namespace sk::duel
