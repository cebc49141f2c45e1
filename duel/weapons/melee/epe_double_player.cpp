/*
 * Moves a blade from one joystick and a charge bar that a repeating timer fills downward to -3.4.
 * Each physics step reads the aim, arms or releases, advances a running dash, may start a new one,
 * then moves the body once by dash and steering together. Collisions push the struck body and
 * affect that step only through `choctime`, which suspends steering.
 */
#include "duel/weapons/melee/epe_double_player.h"

#include <algorithm>
#include <cmath>

#include "duel/duel_sounds.h"
#include "duel/weapons/effects/charge_bar.h"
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

const MessageTable EpeDoublePlayer::kMessages{{"recupstate", &EpeDoublePlayer::recupstate}};

void EpeDoublePlayer::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    if (!rbSword) rbSword = gameObject()->GetComponent<Rigidbody2D>();
    if (LineRenderer* bar = SwordCharge.get()) Base = bar->startColor;
    // `active` must be set before Start, or the timer that fills the bar is not started.
    if (active) InvokeRepeating("recupstate", 0.7f, 0.4f);
}

void EpeDoublePlayer::recupstate() {
    if (!active) return;
    // From 0, eleven ticks reach -3.3, enough to fire; the twelfth overshoots to -3.6 and the
    // thirteenth settles at -3.4.
    if (Propulsion > kFull) Propulsion -= kRecharge;
    else Propulsion = kFull;
    DrawBar();
}

void EpeDoublePlayer::DrawBar() {
    weapons::DrawChargeBar(SwordCharge.get(), ImageIsReady.get(), Propulsion, kFull, isBlue,
                           Propulsion <= kFireFrom && !zeroAtteintGaz);
}

void EpeDoublePlayer::FixedUpdate() {
    if (!active) return;
    Vec2 raw = Powerhit * 0.5f;
    if (RecupHit <= kLockedAbove) {
        const Joystick* stick = PlayerOneOrTwo ? rightJoystick.get() : leftJoystick.get();
        raw = stick ? stick->direction() : Vec2{};
    }
    // Powerhit keeps the last nonzero aim, so a dash still has a direction after the stick has
    // returned to zero. While locked, the halving above and this doubling cancel out.
    if (raw.x != 0 || raw.y != 0) Powerhit = raw * 2;
    direction = raw.Normalized();
    if (raw.Length() > kArmLength && timeFirsAtt > 100) PowerhitReady = true;
    if (raw.x == 0 && raw.y == 0 && PowerhitReady) {  // no finger test: back to zero releases
        PowerhitReady = false;
        directionChosen = true;
    }
    ++timeFirsAtt;

    if (Propulsion <= kFull && zeroAtteintGaz) {
        if (LineRenderer* bar = SwordCharge.get()) bar->startColor = Base;
        zeroAtteintGaz = false;
    }
    Rigidbody2D* rb = rbSword.get();
    Vec2 move;
    if (weapons::DashStep(RecupHit, Propulsion, Powerhit, zeroAtteintGaz, Gaz.get(), kDrain)) {
        DrawBar();
        move += Powerhit * speed2 * Time::fixedDelta();
    }
    if (directionChosen) {
        DrawBar();
        if (Propulsion <= kFireFrom && timeFirsAtt > 100) {
            if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
            // DashStep has already run in this step, so the dash first moves the blade in the next
            // one.
            RecupHit = kRecupSteps;
            if (GameObject* flame = Gaz.get()) flame->SetActive(true);
            if (LineRenderer* bar = SwordCharge.get()) bar->startColor = Color::Black();
        }
        directionChosen = false;
    }
    // A stun stops only the steering; a dash under way still adds its move.
    if (choctime >= 1) --choctime;
    else if (RecupHit < kSteerBelow) move += direction * speed * Time::fixedDelta();
    if (rb && (move.x != 0 || move.y != 0)) rb->MovePosition(rb->position() + move);
}

// At speed 15 a "membre" gives 6.5 and a "tete" 8; "pointfaible" passes the spark threshold of 5
// only above speed 35.
float EpeDoublePlayer::PushFactor(std::string_view tag, float relativeSpeed) {
    if (tag == "pointfaible") return relativeSpeed / 7;
    if (tag == "membre") return relativeSpeed / 15 + 5.5f;
    if (tag == "tete") return relativeSpeed / 10 + 6.5f;
    return 0;
}

void EpeDoublePlayer::ShowSpark(Vec2 at) {
    GameObject* spark = collision.get();
    if (!spark) return;
    spark->transform().SetPosition(at);
    spark->SetActive(true);
}

void EpeDoublePlayer::OnCollisionEnter2D(const Collision2D& c) {
    if (!active || !c.gameObject) return;
    if (c.rigidbody) rbautre = c.rigidbody;
    Rigidbody2D* struck = rbautre.get();
    const float rel = c.relativeVelocity.Length();
    const Vec2 self = transform().position();
    const std::string& tag = c.gameObject->tag;
    auto showing = [this] { return collision && collision->activeSelf(); };
    if (tag == "arme") {
        // A clash at speed 30 stuns for 20 steps; from 105 upward the cap of 70 holds.
        choctime = std::min(kStunCap, static_cast<int>(std::nearbyint(rel / 1.5f)));  // halves to even
        for (const ContactPoint2D& p : c.contacts) {
            if (rel > 15 && !showing()) ShowSpark(p.point);
            if (struck) struck->AddForce((p.point - self).Normalized() * (rel + chocpower));
        }
        return;
    }
    const float factor = PushFactor(tag, rel);
    if (factor == 0) return;
    const bool halves = tag != "pointfaible";
    for (const ContactPoint2D& p : c.contacts) {
        float f = factor;
        if (f > 5) {
            // With the spark hidden, the first contact shows it and pushes in full; later contacts
            // find it showing and, except on "pointfaible", push half as hard. `f` restarts from
            // `factor`, so halvings don't compound.
            if (!showing()) ShowSpark(p.point);
            else if (halves) f /= 2;
        }
        if (struck) struck->AddForce((p.point - self) * f * chocpower);
    }
}

}  // namespace sk::duel
