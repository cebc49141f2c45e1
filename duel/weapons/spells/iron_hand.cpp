/*
 * Steers the armoured hand and runs one of three drawn powers over its cooldown. Release starts
 * the power and sets `flametrow` or `Flight`; FixedUpdate then does the lasting part, timed by the
 * value of `Cooldown`, and clears the flag at the end. Release comes before these timed tests, so
 * they already see the new cooldown in the step of the release.
 */
#include "duel/weapons/spells/iron_hand.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/spells/wand_gear.h"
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

Color Alpha(Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

void IronHand::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbilityFire) PowerAbilityFire = sounds::Bang();
    if (!PowerAbilityFly) PowerAbilityFly = sounds::Jump();
    if (!PowerAbilityLaser) PowerAbilityLaser = sounds::Dash();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    StatePower = Random::RangeInt(0, kSpells);
    if (SpriteRenderer* gem = Indic.get()) gem->color = Alpha(SpellColor(StatePower), 0.9f);
}

// At the palm, turned by `turn`; a body goes with it, at rest.
void IronHand::Place(GameObject* effect, float turn) const {
    if (!effect) return;
    // The palm's x axis runs along the hand, while puffs are pushed along their own y. A turn of
    // -90 brings the two together: with the palm at 0 degrees, the puff's +y points to +x.
    const Transform& palm = Paume ? Paume->transform() : transform();
    const Vec2 at = palm.position();
    const float angle = palm.rotation() + turn;
    effect->transform().SetPosition(at);
    effect->transform().SetRotation(angle);
    if (auto* body = effect->GetComponent<Rigidbody2D>()) {
        body->SetPosition(at);
        body->SetRotation(angle);
        // The effects are used again and again, so the speed of the last shot is wiped here. An
        // impulse must therefore be given after Place, not before.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
}

void IronHand::FixedUpdate() {
    const float step = Time::fixedDelta();
    if (Rigidbody2D* body = rb.get()) body->AddForce(direction * maniment * step);
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    if (direction.x != 0 || direction.y != 0) Power = direction;
    const bool ready = Cooldown <= 0;
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    if (ready) {
        if (SpriteRenderer* gem = Indic.get()) gem->color = Alpha(SpellColor(StatePower), 0.9f);
        weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    }
    if (directionChosen) Release();

    // Frees the aim 15 steps after a flame starts. A flight starts at 100 and so never meets this
    // value; after a laser bolt it clears a bit that Release did not set.
    if (Cooldown == kAimFreeAt)
        if (Rigidbody2D* body = rb.get()) body->SetConstraints(body->constraints() & ~RigidbodyConstraints2D::FreezeRotation);
    // From 140 the first multiple of 15 is 135, so the first puff comes 5 steps after the release.
    // One object serves for each puff, so a new puff takes back the one before.
    if (flametrow && Cooldown >= kFlameUntil && Cooldown % kPuffEvery == 0)
        if (GameObject* puff = FlammeEffect.get()) {
            puff->SetActive(false);
            Place(puff, kTurn);
            puff->SetActive(true);
            if (auto* body = puff->GetComponent<Rigidbody2D>())
                body->AddRelativeForce({0, kPuffImpulse}, ForceMode2D::Impulse);
        }
    // Comes after the puff test, so no puff is left switched on once the flame is over.
    if (flametrow && Cooldown == kFlameUntil) {
        flametrow = false;
        if (GameObject* puff = FlammeEffect.get()) puff->SetActive(false);
    }
    // `kLift` is -405, so an aim straight down, with `Power.y` at -1, lifts with 405, and an aim
    // up presses down as hard. `Power` keeps the last aim that was not zero, so the thrust goes on
    // when the stick is let go.
    if (Flight && Cooldown > kFlightUntil) {
        if (Rigidbody2D* torso = Corps.get()) torso->AddForce({0, kLift * Power.y});
    } else if (Flight && Cooldown == kFlightUntil) {
        Flight = false;
        if (GameObject* jet = Propulsion.get()) jet->SetActive(false);
    }
    --Cooldown;
    ++timeFirsAtt;
}

void IronHand::Release() {
    directionChosen = false;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    Cooldown = kCooldown;
    AudioSource* s = source.get();
    if (StatePower == kFlame) {
        if (GameObject* flame = Flamme.get()) {
            Place(flame, kTurn);
            weapons::Flash(flame);
        }
        flametrow = true;
        if (s) s->PlayOneShot(PowerAbilityFire);
        // Holds the hand's angle as the flame starts; the other constraint bits are kept.
        if (Rigidbody2D* body = rb.get()) body->SetConstraints(body->constraints() | RigidbodyConstraints2D::FreezeRotation);
    } else if (StatePower == kFlight) {
        if (GameObject* jet = Propulsion.get()) {
            Place(jet, kTurn);
            jet->SetActive(true);
        }
        // Replaces the 140 set above. The thrust acts from 100 down to 21, which is 80 steps with
        // this one included.
        Cooldown = kFlightCooldown;
        Flight = true;
        if (s) s->PlayOneShot(PowerAbilityFly);
    } else if (GameObject* beam = Laser.get()) {
        // Switched off first, so that switching it on starts it afresh even if the last bolt is
        // still out. Without a `Laser` object there is neither bolt nor sound, but the cooldown
        // runs.
        beam->SetActive(false);
        Place(beam, 0);
        beam->SetActive(true);
        if (auto* body = beam->GetComponent<Rigidbody2D>()) body->AddForce(Power * kLaserImpulse, ForceMode2D::Impulse);
        if (s) s->PlayOneShot(PowerAbilityLaser);
    }
    // Pale white while cooling; the new draw is shown by FixedUpdate when the hand is ready.
    if (SpriteRenderer* gem = Indic.get()) gem->color = Alpha(Color::White(), 0.5f);
    StatePower = Random::RangeInt(0, kSpells);
}

}  // namespace sk::duel
