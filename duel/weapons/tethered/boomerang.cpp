/*
 * Sends a weapon flying from the hand and brings it back, the enabled state of the `BoomGrab`
 * hinge deciding which half of the behaviour runs. FixedUpdate pulls the body home and reads the
 * aim; in the hand it passes a release to Throw, which opens the hinge, and out of the hand it
 * counts steps until Catch may close it. Collisions matter only in flight: they start two
 * countdowns, one for the changed layer and one for a stronger pull home, which FixedUpdate runs
 * down. `AutreBoomerang` links the pair, so that layer changes reach both.
 */
#include "duel/weapons/tethered/boomerang.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

#include <cmath>

namespace sk::duel {

// The hinge's enabled flag is the only record of being held. With no hinge the answer is false, so
// no throw can start.
bool Boomerang::inHand() const {
    const HingeJoint2D* grab = BoomGrab.get();
    return grab && grab->enabled();
}

Vec2 Boomerang::ToHand() const {
    const GameObject* hand = bras.get();
    return hand ? hand->transform().position() - transform().position() : Vec2{};
}

void Boomerang::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    if (!BoomStat) BoomStat = gameObject()->GetComponent<WeaponCollisionManager>();
    // Read before a hit can change the layer, because this is the value that ends a pass-through.
    InitialLayer = gameObject()->layer();
    if (HingeJoint2D* grab = BoomGrab.get()) grab->SetEnabled(true);
}

void Boomerang::FixedUpdate() {
    Rigidbody2D* body = rb.get();
    ++timeFirsAtt;
    const Vec2 toHand = ToHand();
    // The pull below multiplies the offset by the distance, so it grows with the square: 7 * 2 * 1
    // = 14 at 7 units, 14 * 2 * 2 = 56 at 14.
    Distance = toHand.Length();
    // Always drawn back to the hand, the harder the farther it is.
    if (body) body->AddForce(toHand * retrunspeed * std::fabs(Distance / 7));

    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    // Throw uses this last aim that was not zero, so it has a direction even if the aim is back at
    // zero in the step of the release.
    if (direction.x != 0 || direction.y != 0) power = direction;
    if (inHand()) weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    if (MainBoomerang) weapons::ShowReady(ImageIsReady.get(), isBlue, inHand() && timeFirsAtt > weapons::kWarmUpSteps);
    if (directionChosen) {
        directionChosen = false;
        if (inHand()) Throw();
    }

    if (!inHand()) {
        ++timeToRetakeBoomerang;
        // The step of the throw already counts as 1, so the earliest catch is 20 steps after it.
        // Without the wait a boomerang just thrown, still within 5 units, would be caught at once.
        if (timeToRetakeBoomerang > kCatchAfter && Distance < kCatchDistance) Catch();
    }
    if (body) {
        Veloce = body->velocity().Length();
        if (body->velocity().SqrLength() > kMaxSpeed * kMaxSpeed) body->SetVelocity(body->velocity().Normalized() * kMaxSpeed);
    }
    if (TimeRepear > 0) --TimeRepear;
    // From 20, the count reaches 2 on the 18th step after a hit, and the layer comes back then.
    if (TimeRepear <= 2 && gameObject()->layer() != InitialLayer) SetLayers(InitialLayer);
    if (timeRecoverBoomerang > 0) {
        --timeRecoverBoomerang;
        // The strong pull comes 78 steps after hitting a fighter and 38 after a weapon. Out of the
        // hand the count is loaded again, repeating the pull every 38 steps until the catch; in
        // the hand it runs out.
        if (timeRecoverBoomerang == 2) {
            if (body) body->AddForce(ToHand() * retrunspeed * 3, ForceMode2D::Impulse);
            if (!inHand()) timeRecoverBoomerang = kPullAfterWeapon;
        }
    }
}

void Boomerang::Throw() {
    if (MainBoomerang) {
        if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    }
    if (HingeJoint2D* grab = BoomGrab.get()) grab->SetEnabled(false);
    if (Rigidbody2D* body = rb.get()) {
        body->AddForce(power * speed * 1.3f, ForceMode2D::Impulse);
        body->AddTorque(speed * 5);  // for one step: a fast spin
    }
    // A pull still counting from the previous flight would otherwise cut this one short.
    timeRecoverBoomerang = 0;
    timeToRetakeBoomerang = 0;
    if (WeaponCollisionManager* hit = BoomStat.get()) {
        hit->chocpowerWeapon = kThrownPush;
        hit->DAMAGE = kThrownDamage;
    }
}

// Back in the hand: it is put where the hand holds it before the hinge takes it again, so the
// hinge does not snap the hand towards a boomerang a few units away.
void Boomerang::Catch() {
    timeToRetakeBoomerang = 0;
    if (Rigidbody2D* body = rb.get()) {
        if (const GameObject* hand = bras.get()) body->SetPosition(hand->transform().position());
        // Speed and spin left from the flight would pass into the arm through the hinge.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    if (HingeJoint2D* grab = BoomGrab.get()) grab->SetEnabled(true);
    if (WeaponCollisionManager* hit = BoomStat.get()) {
        hit->chocpowerWeapon = kHeldPush;
        hit->DAMAGE = kHeldDamage;
    }
}

void Boomerang::SetLayers(int layer) {
    gameObject()->SetLayer(layer);
    if (GameObject* other = AutreBoomerang.get()) other->SetLayer(layer);
}

// A hit sends both boomerangs through the fighters; each counts the same steps before the
// other could bring them back.
void Boomerang::PassThrough() {
    SetLayers(layers::kIntangible);
    TimeRepear = kRepearSteps;
    if (GameObject* other = AutreBoomerang.get())
        if (Boomerang* pair = other->GetComponent<Boomerang>()) pair->TimeRepear = kRepearSteps;
}

void Boomerang::Flash(Vec2 at) {
    GameObject* fx = explosion.get();
    if (!fx) return;
    // Switching it off first lets a flash that is still showing start again. There is one object,
    // so with several contacts the last point wins.
    fx->SetActive(false);
    fx->transform().SetPosition(at);
    fx->SetActive(true);
}

void Boomerang::OnCollisionEnter2D(const Collision2D& c) {
    if (inHand() || !c.gameObject) return;
    if (layers::IsFighterBody(c.gameObject->layer())) {
        PassThrough();
        for (const ContactPoint2D& p : c.contacts) Flash(p.point);
        timeRecoverBoomerang = kPullAfterFighter;
        return;
    }
    const Rigidbody2D* struck = c.rigidbody;
    if (!struck || struck->gameObject()->tag != "arme") return;
    PassThrough();
    timeRecoverBoomerang = kPullAfterWeapon;
    if (c.gameObject->tag != "arme") return;
    Rigidbody2D* body = rb.get();
    for (const ContactPoint2D& p : c.contacts) {
        Flash(p.point);
        // Added once per contact: at a Distance of 10 it is 10 * 2 / 7 * 2, about 5.7 towards the
        // hand.
        if (body) body->AddForce(ToHand() * retrunspeed / 7 * std::fabs(Distance / 5), ForceMode2D::Impulse);
    }
}

}  // namespace sk::duel
