/*
 * Runs a hook through three states: in the hand, in flight, and latched with the hand being reeled
 * in. FixedUpdate holds the order: measure the rope, read the aim, fire, reel or steer, then run
 * the flight timer. Between steps, collisions enter through Touch, which starts a latch or ends
 * the flight. isGrab tells hand from flight, GrabCount counts the latch down and timeGrab limits
 * the time out. Every return passes through BackToHand, which resets the first two.
 */
#include "duel/weapons/tethered/grappin.h"

#include <cmath>

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/fighter_visit.h"
#include "duel/weapons/effects/rope.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {
namespace {

// A hook shown or hidden: its colliders and its look.
void Show(GameObject* hook, bool on) {
    if (!hook) return;
    // The object stays active, so the component on the flying hook keeps stepping while it is
    // hidden.
    effects::SetColliders(hook, on);
    hook->ForEachComponentInChildren<SpriteRenderer>(true, [on](SpriteRenderer* s) { s->SetEnabled(on); });
}

// Either a tag or a layer is enough. Touch asks this before its untagged test, so an untagged
// object on one of these layers latches the hook instead of sending it back.
bool Latches(const GameObject& other) {
    for (const char* tag : {"mur", "rebond", "sol", "arme", "blue", "red"})
        if (other.CompareTag(tag)) return true;
    const int layer = other.layer();
    return layer == layers::kRightBody || layer == layers::kLeftBody || layer == layers::kProp;
}

// Halves go to the even neighbour (2.5 latches for 200 steps, 3.5 for 400).
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void grappin::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Jump();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    if (!GrabShoot) GrabShoot = gameObject();
    Show(GrabShoot.get(), false);
    if (LineRenderer* rope = filDuGrappin.get()) rope->gameObject()->SetActive(false);
    if (auto* flying = GrabShoot ? GrabShoot->GetComponent<Rigidbody2D>() : nullptr)
        flying->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    isGrab = true;
}

// Without a hand body this gives the hook's own position, so Distance is 0 and Reel brings the
// hook straight back.
Vec2 grappin::Hand() const { return bras ? bras->position() : transform().position(); }
Vec2 grappin::Hook() const { return transform().position(); }

void grappin::DrawRope() { weapons::DrawRope(filDuGrappin.get(), Hook(), Hand()); }

void grappin::PointRopeAtHook() { weapons::DrawRope(filDuGrappin.get(), Hook(), Hook()); }

void grappin::FixedUpdate() {
    const float step = Time::fixedDelta();
    --Cooldown;
    ++timeFirsAtt;
    DrawRope();
    Distance = Vec2::Distance(Hand(), Hook());

    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    // Fire shoots along power, so a centred stick keeps the last aim instead of giving a zero
    // impulse.
    if (direction.x != 0 || direction.y != 0) power = direction;
    if (Rigidbody2D* hook = rb.get()) hook->AddForce(direction * speed * step);

    if (Cooldown < 1) weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    weapons::ShowCharge(ImageIsReady.get(), isGrab ? 1 : 0, isBlue, isGrab);
    // A release while the hook is out stays pending until a timed or untagged return clears it.
    if (directionChosen) {
        // Fire clears the release. One left pending through a return by Reel still stands, so the
        // hook fires again on the next step.
        if (isGrab) Fire();
        isGrab = false;
    }

    // Runs below zero on purpose: Touch latches only when the count is negative, which it becomes
    // one step after a return sets it to 0.
    --GrabCount;
    if (GrabCount < 1) {
        if (GameObject* held = GrabStatic.get())
            if (auto* body = held->GetComponent<Rigidbody2D>()) body->AddForce(direction * maniment * step);
    } else if (!isGrab) {
        Reel();
    }

    if (timeGrab > 0) {
        // Each latching contact sets this back to 200. A latch at distance 3.5 counts 400 steps,
        // yet the timer ends it 199 steps after the last such contact.
        --timeGrab;
        if (timeGrab == 1) BackToHandAtRest();
    }
}

void grappin::Fire() {
    directionChosen = false;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    timeGrab = kFlightSteps;
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    Rigidbody2D* hook = rb.get();
    if (hook) {
        // A latch leaves heavy drag on the body, which would smother the next shot.
        hook->SetDrag(kFlightDrag);
        hook->SetAngularDrag(kFlightAngularDrag);
    }
    PointRopeAtHook();
    GameObject* held = GrabStatic.get();
    Show(held, false);
    if (GameObject* flying = GrabShoot.get()) {
        Show(flying, true);
        if (auto* body = flying->GetComponent<Rigidbody2D>()) {
            // The body is unfrozen before the impulse, which a frozen one would not follow.
            body->SetConstraints(RigidbodyConstraints2D::None);
            if (held) {
                body->SetPosition(held->transform().position());
                body->SetRotation(held->transform().rotation());
            }
        }
    }
    if (hook) hook->AddForce(power * shoot * kShot, ForceMode2D::Impulse);
    if (LineRenderer* rope = filDuGrappin.get()) rope->gameObject()->SetActive(true);
}

// Latched and out: the hand travels along the rope (towards the hook for a negative speed) by
// speed × ln(Distance) per second, and a far hook comes a quarter of that speed the other way.
void grappin::Reel() {
    // Also keeps the sums below sound: no division by zero, and ln(Distance) is at least 0.69, so
    // the pull never changes sign.
    if (Distance < kBackWithin) {
        BackToHand();
        return;
    }
    const float step = Time::fixedDelta();
    const Vec2 hand = Hand(), hook = Hook();
    const Vec2 u = (hand - hook) / Distance;
    // With speed -12 and Distance 8, the hand moves 12 × ln 8, about 25 units per second, towards
    // the hook. The hook's own share has no logarithm: 12 × 0.25 = 3 units per second towards the
    // hand.
    if (Rigidbody2D* b = bras.get()) b->MovePosition(hand + u * (speed * std::log(Distance) * step));
    if (Distance > kHookReelBeyond)
        if (Rigidbody2D* h = rb.get()) h->MovePosition(hook - u * (speed * kHookReel * step));
}

// Leaves directionChosen, timeGrab and the hook's velocity as they are; BackToHandAtRest deals
// with the first and last.
void grappin::BackToHand() {
    Show(GrabStatic.get(), true);
    if (GameObject* flying = GrabShoot.get()) {
        if (auto* body = flying->GetComponent<Rigidbody2D>()) body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
        Show(flying, false);
    }
    PointRopeAtHook();
    if (LineRenderer* rope = filDuGrappin.get()) rope->gameObject()->SetActive(false);
    GrabCount = 0;
    isGrab = true;
}

// A return that also drops a pending release, the hook at rest.
void grappin::BackToHandAtRest() {
    BackToHand();
    directionChosen = false;
    if (Rigidbody2D* hook = rb.get()) hook->SetVelocity({});
}

void grappin::Touch(const GameObject& other) {
    if (Latches(other)) {
        timeGrab = kStruckSteps;
        // Only the first contact of a latch sets its length; later ones just renew the timer. A
        // Distance of 0.5 or less rounds to 0 and starts no reeling.
        if (GrabCount < 0) {
            GrabCount = RoundHalfEven(Distance) * kLatchStepsPerUnit;
            if (Rigidbody2D* hook = rb.get()) {
                hook->SetDrag(kLatchDrag);
                hook->SetAngularDrag(kLatchAngularDrag);
            }
            PointRopeAtHook();
        }
    } else if (other.CompareTag(ObjectTag::kUntagged)) {
        BackToHandAtRest();
    }
}

void grappin::OnCollisionEnter2D(const Collision2D& c) {
    if (c.gameObject) Touch(*c.gameObject);
}

}  // namespace sk::duel
