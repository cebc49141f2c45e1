/*
 * Runs a sabre that switches between a single and a double form at each release, and that may hold
 * a randomly drawn charge to strike with. PowerRandom draws and Charge stores the result; Release
 * switches the form and spends the charge through Strike. The flag powerAcitavtion links them:
 * while it is set no new draw is made, so power stays as drawn until the release. A sabre without
 * MainSabre is aimed and has its own cooldown, but neither draws nor changes form.
 */
#include "duel/weapons/melee/lightsab.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/melee/melee_steps.h"
#include "duel/weapons/ranged/shooter_steps.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {
namespace {

// A strike's colliders (its hit and, when it stuns, its trigger) on or off together.
void StrikeColliders(GameObject* strike, bool on) {
    if (!strike) return;
    for (BoxCollider2D* box : strike->GetComponents<BoxCollider2D>()) box->SetEnabled(on);
}

}  // namespace

// The name here must match the string given to InvokeRepeating in Start, which calls the method by
// name.
const MessageTable lightsab::kMessages{{"PowerRandom", &lightsab::PowerRandom}};

void lightsab::Start() {
    weapons::FindMeleeLinks(*this);
    if (!PowerAbility) PowerAbility = sounds::Dash();
    if (!PowerAbilityElectric) PowerAbilityElectric = sounds::Ricochet();
    if (!PowerAbilityForcePunch) PowerAbilityForcePunch = sounds::Block();
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    if (!mainHing) mainHing = gameObject()->GetComponent<HingeJoint2D>();
    if (!saberStat) saberStat = gameObject()->GetComponent<WeaponCollisionManager>();
    // The first draw comes after one second, then one every second.
    if (MainSabre) InvokeRepeating("PowerRandom", 1, 1);
}

void lightsab::PowerRandom() {
    if (powerAcitavtion) return;
    Charge(Random::RangeInt(0, kPowerDraw));
}

void lightsab::Charge(int drawn) {
    // Every draw is stored, but only the two charge values set the flag; after other draws the
    // next call simply draws again.
    power = drawn;
    if (drawn != kLightning && drawn != kForcePunch) return;
    powerAcitavtion = true;
    const bool lightning = drawn == kLightning;
    if (GameObject* look = lightning ? forceEclair.get() : forcePunch.get()) look->SetActive(true);
    // Charging plays the same clip as the strike, only quieter: 0.2 against 0.7 for lightning, 0.6
    // against 0.8 for the punch.
    if (AudioSource* s = source.get())
        s->PlayOneShot(lightning ? PowerAbilityElectric : PowerAbilityForcePunch, lightning ? 0.2f : 0.6f);
}

void lightsab::FixedUpdate() {
    Rigidbody2D* body = rb.get();
    // The double form gets this push on top of the usual aiming, along the direction left by the
    // previous step.
    if (body && DoubleActive)
        body->AddForceAtPosition(direction * kDoubleImpulse * Time::fixedDelta(), body->position(), ForceMode2D::Impulse);
    weapons::AimMelee(*this, body);
    const bool ready = Cooldown <= 0;
    if (MainSabre) weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    if (ready) weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    if (directionChosen) Release();
    // The lightning's hit lasts from its release to here: 9 steps.
    if (Cooldown == 1 && MainSabre) StrikeColliders(forceEclairPower.get(), false);
    --Cooldown;
    ++timeFirsAtt;
}

void lightsab::Release() {
    directionChosen = false;
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    Cooldown = kCooldown;
    // The other sabre stops here: its release only plays the sound and restarts its cooldown.
    if (!MainSabre) return;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    // The flag is flipped first, so everything below reads the new form.
    DoubleActive = !DoubleActive;
    SetForm(DoubleActive ? kDouble : kSingle);
    if (GameObject* other = AutreSabre.get()) {
        // When the double form splits, the other sabre takes this one's pose before it is shown,
        // so it does not appear where it was last hidden.
        if (!DoubleActive) {
            other->transform().SetPosition(transform().position());
            other->transform().SetRotation(transform().rotation());
            if (auto* body = other->GetComponent<Rigidbody2D>()) {
                body->SetPosition(transform().position());
                body->SetRotation(transform().rotation());
            }
        }
        other->SetActive(!DoubleActive);
    }
    if (GameObject* look = doubleSabreApp.get()) look->SetActive(DoubleActive);
    if (powerAcitavtion) {
        if (power == kLightning) Strike(forceEclair.get(), forceEclairPower.get(), PowerAbilityElectric, 0.7f);
        else if (power == kForcePunch) Strike(forcePunch.get(), forcePunchPower.get(), PowerAbilityForcePunch, 0.8f);
        // The draws start again from here; power keeps its old value, which is not used while the
        // flag is off.
        powerAcitavtion = false;
    }
}

void lightsab::SetForm(const Form& f) {
    if (auto* box = gameObject()->GetComponent<BoxCollider2D>()) {
        box->SetOffset(f.offset);
        box->SetSize(f.size);
    }
    if (WeaponCollisionManager* hit = saberStat.get()) {
        hit->DAMAGE = f.DAMAGE;
        hit->chocpowerMember = f.chocpowerMember;
        hit->chocpowerSmallMember = f.chocpowerSmallMember;
        hit->chocpowerWeapon = f.chocpowerWeapon;
    }
    // The limit is one number used both ways: 30 would allow -30 to 30 degrees.
    if (HingeJoint2D* hinge = mainHing.get()) hinge->SetLimits({-f.limit, f.limit});
}

void lightsab::Strike(GameObject* charged, GameObject* strike, const AudioClipPtr& clip, float volume) {
    if (charged) charged->SetActive(false);
    if (strike) {
        const Vec2 at = rb ? rb->position() : transform().position();
        // The 90 degrees are taken off because the strike points up when unrotated: an aim of (0,
        // 1) gives 0 and an aim of (1, 0) gives -90.
        const float angle = mathf::Atan2Deg(Power.y, Power.x) - 90;
        strike->transform().SetPosition(at);
        strike->transform().SetRotation(angle);
        if (auto* body = strike->GetComponent<Rigidbody2D>()) {
            body->SetPosition(at);
            body->SetRotation(angle);
        }
        // The lightning's colliders were switched off at the end of its last strike, so they must
        // be switched on again before it is shown.
        StrikeColliders(strike, true);
        strike->SetActive(false);  // shown afresh: its look and lifetime start over
        strike->SetActive(true);
    }
    if (AudioSource* s = source.get()) s->PlayOneShot(clip, volume);
}

}  // namespace sk::duel
