/*
 * Runs the electric axe step by step: FixedUpdate reads the aim, pushes the blade along it and,
 * once Cooldown has run out, lets Release start the ultimate held in PowerChoice. Release sets one
 * of the flags Throw, rage or Wind, and the punch and the wind then use Cooldown as their clock. A
 * throw depends on delayed calls instead: ReturnAxe starts Fly, Fly ends in Catch, and Catch hides
 * the axe until ActivateAxe restores it. Catch must come before ActivateAxe, since it moves the
 * parts while the hand hinge's limits are off.
 */
#include "duel/weapons/axes/double_axe.h"

#include <algorithm>

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/knock_back.h"
#include "duel/weapons/effects/telepoter_manager.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

// Invoke is given these names as strings, so renaming a key here means changing the matching
// Invoke call too.
const MessageTable DoubleAxe::kMessages{
    {"ReturnAxe", &DoubleAxe::ReturnAxe}, {"ActivateAxe", &DoubleAxe::ActivateAxe}, {"colide", &DoubleAxe::colide}};

Color DoubleAxe::ChoiceColor(int choice) {
    switch (choice) {
        case kThrow: return Color(1, 0, 0, 1);
        case kPunch: return Color(1, 0, 1, 1);
        default: return Color(0, 1, 0, 1);
    }
}

// The marker on the handle's and the blade's bodies lets the portals carry them.
void DoubleAxe::SetPortalCarry(bool on) {
    for (Rigidbody2D* body : {rbSword.get(), manche.get()})
        if (auto* marker = body ? body->gameObject()->GetComponent<TelepoterManager>() : nullptr) marker->SetEnabled(on);
}

// True when both bodies exist and both carry an enabled marker; one missing body or marker makes
// the answer false.
bool DoubleAxe::portalCarried() const {
    bool all = true;
    for (const Rigidbody2D* body : {rbSword.get(), manche.get()}) {
        const auto* marker = body ? body->gameObject()->GetComponent<TelepoterManager>() : nullptr;
        all = all && marker && marker->enabled();
    }
    return all;
}

void DoubleAxe::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    if (!PowerPunch) PowerPunch = sounds::Block();
    if (!PowerWind) PowerWind = sounds::Dash();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    SetPortalCarry(false);
    if (!lameChar) lameChar = gameObject()->GetComponent<WeaponCollisionManager>();
    PowerChoice = Random::RangeInt(0, 3);
    if (SpriteRenderer* gem = IndicColor.get()) gem->color = ChoiceColor(PowerChoice);
    weapons::SetKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBackForce, kKnockBackRadius);
}

void DoubleAxe::FixedUpdate() {
    // Cooldown is a float but moves in whole steps from whole starting values, so the exact tests
    // against 110 and 10 further down are hit. A fractional step or start could jump over them and
    // leave rage or Wind set.
    if (!Throw) Cooldown -= 1;

    const Vec2 raw = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                      rightJoystick.get(), JoystickOnZero);
    // The last non-zero aim is kept, so a release still has a direction in a step where the stick
    // reads zero.
    if (raw.x != 0 || raw.y != 0) Powerhit = raw * 2;
    direction = raw.Normalized();
    const bool ready = Cooldown <= 0;
    if (ready) {
        weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
        if (SpriteRenderer* gem = IndicColor.get()) gem->color = ChoiceColor(PowerChoice);
    }
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    ++timeFirsAtt;

    Rigidbody2D* blade = rbSword.get();
    // The aim goes on steering the blade while it is thrown; the punch suspends this, because
    // ChargedPunch applies its own forces.
    if (!rage && blade) blade->AddForce(direction * maniment * Time::fixedDelta());
    if (directionChosen) Release();
    if (rage) ChargedPunch();
    if (Wind) Blow();
    if (Return) Fly();
    // Fly may have caught the axe just above, so this closes the shock wave in the same step
    // instead of waiting for the delayed colide.
    if (CircleCollider2D* wave = electricChocWave.get(); wave && wave->enabled() && !Throw) wave->SetEnabled(false);
}

void DoubleAxe::Release() {
    directionChosen = false;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    AudioSource* s = source.get();
    const int used = PowerChoice;
    if (used == kThrow) {
        Throw = true;
        if (HingeJoint2D* hand = jointArme.get()) hand->SetEnabled(false);
        if (Rigidbody2D* blade = rbSword.get()) blade->AddForce(Powerhit * kThrowImpulse, ForceMode2D::Impulse);
        Invoke("ReturnAxe", 0.5f);
        // The countdown stands still while Throw is set, so this stays at 50 until the catch, and
        // the next ultimate becomes ready 50 steps after it.
        Cooldown = kThrowCooldown;
        if (WeaponCollisionManager* h = lameChar.get()) h->DAMAGE = kThrownBladeDamage;
        if (WeaponCollisionManager* h = mancheChar.get()) h->DAMAGE = kThrownHandleDamage;
        SetPortalCarry(true);
        if (BattleGameManager* m = gManag.get()) ++m->axeThrows;
        if (s) s->PlayOneShot(PowerAbility);
    } else if (used == kPunch) {
        rage = true;
        Cooldown = kPunchCooldown;
    } else {
        windPower = 0;
        Cooldown = kWindCooldown;
        Wind = true;
        if (AreaEffector2D* w = WindParam.get()) w->forceMagnitude = 0;
        if (GameObject* vent = Vent.get()) {
            // Vent is turned and placed once, at release, so later aim changes do not move the
            // wind. An aim along +x gives 0 + 90 = 90 degrees.
            vent->transform().SetRotation(mathf::Atan2Deg(Powerhit.y, Powerhit.x) + 90);
            if (Rigidbody2D* blade = rbSword.get()) vent->transform().SetPosition(blade->position());
            vent->SetActive(true);
        }
        if (s) s->PlayOneShot(PowerWind);
    }
    // The upper bound is excluded: after a wind the draw is 0 or 1, otherwise 0 to 2. The gem
    // stays white until FixedUpdate shows the new choice once the cooldown is over.
    PowerChoice = Random::RangeInt(0, used == kWind ? 2 : 3);
    if (SpriteRenderer* gem = IndicColor.get()) gem->color = Color::White();
}

void DoubleAxe::ChargedPunch() {
    // Cooldown 150 to 131 pulls handle and blade back against the aim for 20 steps, 130 applies
    // nothing, and 129 to 111 drives them forward for 19 steps. At 110 the blow is shown and the
    // phase ends. Powerhit is read anew each step, so the aim can still bend the punch.
    const float windUp = Cooldown > 130 ? -200.0f : Cooldown > 110 && Cooldown < 130 ? 500.0f : 0.0f;
    if (windUp != 0)
        for (Rigidbody2D* b : {manche.get(), rbSword.get()})
            if (b) b->AddForce(Powerhit * windUp);
    if (Cooldown != 110) return;
    if (GameObject* fx = axePunch.get())
        if (Rigidbody2D* blade = rbSword.get()) {
            fx->SetActive(false);
            fx->transform().SetPosition(blade->position());
            fx->SetActive(true);
        }
    rage = false;
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerPunch, 0.6f);
}

void DoubleAxe::Blow() {
    // windPower first drops at Cooldown 234 and passes -40 at 194, where the force starts at -41 /
    // 7, about -5.9. It reaches -224 / 7 = -32 at Cooldown 11, and the next step clears it.
    if (Cooldown < 235) windPower -= 1;
    AreaEffector2D* w = WindParam.get();
    if (windPower < -40 && w) w->forceMagnitude = windPower / 7;
    if (Cooldown != 10) return;
    windPower = 0;
    if (w) w->forceMagnitude = 0;
    Wind = false;
    if (GameObject* vent = Vent.get()) vent->SetActive(false);
}

void DoubleAxe::ReturnAxe() { Return = true; }

// The way back: pulled towards the hand, harder from afar, braked near it, caught within reach.
void DoubleAxe::Fly() {
    Rigidbody2D* blade = rbSword.get();
    GameObject* hand = bras.get();
    if (!blade || !hand) return;
    const Vec2 toHand = hand->transform().position() - blade->position();
    const float sq = toHand.SqrLength();
    Distance = std::min(sq, 3.0f);
    blade->AddForce(toHand * Distance);
    // Above a speed of 100 the blade is slowed by a third; within about 31.6 units of the hand it
    // also loses an eleventh each step. A speed of 120 close by becomes 80, then about 72.7.
    if (blade->velocity().SqrLength() > 10000) blade->SetVelocity(blade->velocity() / 1.5f);
    if (sq < 1000) blade->SetVelocity(blade->velocity() / 1.1f);
    if (sq < kCatchSqrDistance) Catch();
}

void DoubleAxe::Catch() {
    SetPortalCarry(false);
    if (BattleGameManager* m = gManag.get()) ++m->axeReturns;
    // Clearing both flags lets Cooldown run again and keeps Fly from catching the axe twice.
    Throw = Return = false;
    GameObject* handle = Manche.get();
    if (handle) handle->SetActive(false);
    if (GameObject* look = Lame.get()) look->SetActive(false);
    HingeJoint2D* hinge = jointArme.get();
    if (hinge) hinge->SetUseLimits(false);
    // The handle goes back into the hand turned as the blade flies in; the blade onto the handle.
    if (GameObject* hand = bras.get(); hand && handle) {
        const Vec2 grip = hand->transform().position();
        const Vec2 shift = grip - handle->transform().position();
        handle->transform().SetPosition(grip);
        if (Rigidbody2D* blade = rbSword.get()) {
            handle->transform().SetRotation(blade->rotation());
            blade->SetPosition(blade->position() + shift);
        }
    }
    if (hinge) hinge->SetEnabled(true);
    Invoke("ActivateAxe", 0.02f);
}

void DoubleAxe::ActivateAxe() {
    if (WeaponCollisionManager* h = lameChar.get()) h->DAMAGE = kBladeDamage;
    if (WeaponCollisionManager* h = mancheChar.get()) h->DAMAGE = kHandleDamage;
    if (GameObject* handle = Manche.get()) handle->SetActive(true);
    if (GameObject* look = Lame.get()) look->SetActive(true);
    Reseat();
    if (HingeJoint2D* hinge = jointArme.get()) {
        hinge->SetEnabled(true);
        hinge->SetLimits({-handLimit, handLimit});
        hinge->SetUseLimits(true);
    }
    for (Rigidbody2D* b : {rbSword.get(), manche.get()})
        if (b) {
            b->SetVelocity({});
            b->SetAngularVelocity(0);
        }
    // Past its limits the handle is turned back inside them, and the blade follows its hinge.
    if (HingeJoint2D* hinge = jointArme.get())
        if (Rigidbody2D* handle = manche.get()) {
            // An angle of 50 turns the handle by -20 and one of -50 by +20, aiming at 30 degrees
            // either way. Between 30 and 40 no correction is made here.
            const float angle = hinge->jointAngle();
            if (angle > 40) handle->SetRotation(handle->rotation() - (angle - 30));
            else if (angle < -40) handle->SetRotation(handle->rotation() - (angle + 30));
        }
    if (HingeJoint2D* hinge = jointLame.get())
        if (Rigidbody2D* blade = rbSword.get()) blade->SetRotation(blade->rotation() - hinge->jointAngle());
}

// The handle is hidden between the catch and this step, so whatever carried the fighter meanwhile
// (a portal, a teleport) left it where the catch put it, out of the hand: its hinge would take hold
// across that gap and the fighter would swing the axe from afar until the solver blew up. It goes
// back into the hand, and the blade onto its end, before the hinge takes hold again.
void DoubleAxe::Reseat() {
    GameObject* handle = Manche.get();
    GameObject* hand = bras.get();
    if (!handle || !hand) return;
    const Vec2 grip = hand->transform().position();
    if ((grip - handle->transform().position()).SqrLength() <= kGripSqrReach) return;
    handle->transform().SetPosition(grip);
    if (Rigidbody2D* blade = rbSword.get())
        if (HingeJoint2D* onHandle = jointLame.get())
            blade->SetPosition(handle->transform().TransformPoint(onHandle->connectedAnchor()));
}

void DoubleAxe::OnCollisionEnter2D(const Collision2D&) {
    CircleCollider2D* wave = electricChocWave.get();
    GameObject* fx = ElectricWaveEffect.get();
    // One wave at a time, and just on the way out: a hit in the hand, on the flight back, while
    // the wave is open or while its effect is still active is ignored.
    if (!Throw || Return || !wave || wave->enabled() || (fx && fx->activeSelf())) return;
    wave->SetEnabled(true);
    if (fx)
        if (Rigidbody2D* blade = rbSword.get()) {
            fx->transform().SetPosition(blade->position());
            fx->SetActive(true);
        }
    Invoke("colide", 0.3f);
}

void DoubleAxe::colide() {
    if (CircleCollider2D* wave = electricChocWave.get()) wave->SetEnabled(false);
}

}  // namespace sk::duel
