/*
 * Turns a stick or the computer's choices into the aim that drags a fighter's arm tip, and runs
 * its jump and shield charges. Each physics step FixedUpdate asks RawAim for a heading, adds the
 * drift Devx and Devy, normalizes the sum and moves the tip along it. For a computer fighter,
 * Decide runs every half second and only sets state: drift, pause, aim miss, break-off and fire
 * flags, which the following steps act on. Setting `ability` to 0 blanks the aim like a stick let
 * go, which is how the computer fires.
 */
#include "duel/control/player_direction.h"

#include <algorithm>

#include "duel/battle_game_manager.h"
#include "duel/body/defend_ability.h"
#include "duel/duel_sounds.h"
#include "duel/round_clock.h"
#include "duel/weapons/weapon_manager.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

// InvokeRepeating in Start finds Decide through this table, so the two strings must match.
const MessageTable PlayerDirection::kMessages{{"Decide", &PlayerDirection::Decide}};

// The values are in the order Decide lists them: Cherche, Random, Shield, Jump, Ability,
// Rienfaire. Level 5 gives 60, 12, 18, 10, 40 and 16. Levels must stay within 0 to 9, as 10 would
// already make Random -3.
AiWeights AiWeights::ForLevel(int L) {
    return {11 * L + 5, 27 - 3 * L, 3 * L + 3, 2 * L, L * L + 15, 4 * (9 - L)};
}

// Ability and Shield are cut to 1 below level 4, Shield alone from 4 to 6, and nothing from 7 up.
// At level 3 that turns 24 and 12 into 1 and 1.
void AiWeights::Restrict(int level) {
    if (level < 4) {
        Ability = 1;
        Shield = 1;
    } else if (level <= 6) {
        Shield = 1;
    }
}

// Names the torso the computer goes for. An empty result means no target, and RawAim then keeps
// its last heading.
std::string PlayerDirection::Cible() const {
    BattleGameManager* m = gManag.get();
    if (m && m->TwoPlayerSurvival) return AiSuivrePlayer == 0 ? "Corps" : AiSuivrePlayer == 1 ? "Corps d" : "";
    return PlayerOneOrTwo ? "Corps" : "Corps d";
}

void PlayerDirection::Start() {
    SkinChoose = gManag = BattleGameManager::instance;
    PauseCherche = 1;
    ability = 1;
    ShieldIntensity = 40;
    // The sources, sounds and body are looked up only where they are still unset, so values given
    // by the builder win.
    if (!source)
        if (GameObject* fx = GameObject::Find("SoundEffect")) source = fx->GetComponent<AudioSource>();
    if (!PowerJump) PowerJump = sounds::Jump();
    if (!PowerBlock) PowerBlock = sounds::Block();
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    BattleGameManager* m = gManag.get();
    AI = (m && m->OnePlayer && PlayerOneOrTwo) || AiMaster;
    // A fighter steered by a stick stops here, so it gets no level, no weights and no repeating
    // Decide.
    if (!AI) return;
    Level = m ? (PlayerOneOrTwo ? m->AiLevel : m->AiLevelGauche) : 0;
    AiWeights w = AiWeights::ForLevel(Level);
    R_Cherche = w.Cherche;
    R_Random = w.Random;
    R_Shield = w.Shield;
    R_Jump = w.Jump;
    R_Ability = w.Ability;
    R_Rienfaire = w.Rienfaire;
    skill = AiSkill::ForLevel(Level);
    InvokeRepeating("Decide", 0.5f, 0.5f);
}

Vec2 PlayerDirection::RawAim(int powerWeaponBefore) {
    if (!AI) {
        BattleGameManager* m = gManag.get();
        // In a one-player duel the computer holds the right fighter. The human's left fighter
        // therefore reads the right stick when LeftUser is false.
        bool right = PlayerOneOrTwo || (m && m->OnePlayer && !m->LeftUser);
        Joystick* stick = (right ? rightJoystick : leftJoystick).get();
        return stick ? stick->direction() : Vec2{};
    }
    // While PowerWeapon was still positive the chase is off, and only the drift from Decide
    // steers.
    if (powerWeaponBefore >= 1) return {};
    std::string target = Cible();
    if (target.empty()) return lastRaw_;
    // Looked up by name again only once the one found is gone, hidden or renamed: a search of
    // every object each physics step is most of the computer's own cost.
    GameObject* body = target_.get();
    if (!body || body->destroyPending() || !body->activeInHierarchy() || body->name != target) {
        body = GameObject::Find(target);
        target_ = body;
    }
    if (!body) return lastRaw_;
    if (!Skilled()) return (body->transform().position() - transform().position()).Normalized();
    const Vec2 here = transform().position(), seen = Sighted(body->transform().position());
    if (Rigidbody2D* own = RelativeCorpsPoint.get()) {
        constexpr float kClinchDistance = 2.5f;
        // Counts the steps in a row with the torsos closer than 2.5; one step apart starts it
        // over. It uses the target's real position, not the delayed one.
        clinch_ = Vec2::Distance(own->position(), body->transform().position()) < kClinchDistance ? clinch_ + 1 : 0;
    }
    const Vec2 toward = Vec2::Rotate((seen - here).Normalized(), aimMiss_);
    constexpr float kFireReach = 3;
    // The ability is cleared before FixedUpdate multiplies the aim by it, so the shot goes off in
    // this same step.
    if (fireWhenNear_ && Vec2::Distance(here, body->transform().position()) < kFireReach) {
        fireWhenNear_ = false;
        ability = 0;
    }
    // Breaking off: back away from the other fighter, a little upwards.
    if (breakOff_) return Vec2{-toward.x, 0.4f}.Normalized();
    return toward;
}

// Keeps the latest positions in a ring and returns the one `reactionSteps` samples back. The lag
// is capped by what has been stored: on the first call it is 0 and gives `now`, on the tenth at
// level 0 it is at most 9 instead of 27. The last cap keeps it inside the ring.
Vec2 PlayerDirection::Sighted(Vec2 now) {
    sights_[sightCount_ % kSightSteps] = now;
    ++sightCount_;
    const int lag = std::min({skill.reactionSteps, sightCount_ - 1, kSightSteps - 1});
    return sights_[(sightCount_ - 1 - lag) % kSightSteps];
}

AiStyle PlayerDirection::Style() {
    // The first positive code is kept for good, so the scene is searched only until a weapon is
    // held. Without one, StyleOf gets a code of 0 or less.
    if (weapon_ <= 0)
        if (GameObject* o = GameObject::Find(WeaponManager::kObjectName))
            if (auto* w = o->GetComponent<WeaponManager>()) weapon_ = w->Held(PlayerOneOrTwo);
    return StyleOf(weapon_);
}

// The percentage that Decide compares with its draw. At level 0 with the bomb the restricted 1 is
// raised to 24, and after 60 seconds 4 * 30 / 10 adds 12, giving 36. A result above 100 simply
// means certain.
int PlayerDirection::FireChance(AiStyle style, float seconds) const {
    int chance = R_Ability;
    if (style == AiStyle::UltimateOnly) chance = std::max(chance, skill.minFirePercent);
    constexpr float kPatience = 30;   // seconds before a round counts as dragging on
    if (seconds >= kPatience) chance += static_cast<int>(skill.pressureFirePercent * (seconds - kPatience) / 10);
    return chance;
}

void PlayerDirection::FixedUpdate() {
    // A quick computer does not stay long on a choice other than the chase.
    if (Skilled() && resumeIn_ > 0 && --resumeIn_ == 0) {
        Devx = Devy = 0;
        PauseCherche = 1;
    }
    // RawAim needs the value from before the countdown, or the pause would end one step early.
    const int powerBefore = PowerWeapon;
    --PowerWeapon;
    // The stun fades by division: 10 falls to 0.95 in seven steps, and the tip moves again once it
    // is at most 1.
    stunBras /= 1.4f;
    Vec2 raw = RawAim(powerBefore);
    lastRaw_ = raw;
    Vec2 aim = (raw + Vec2{Devx, Devy}).Normalized() * ability;
    // Upward aim counts only if ColTime was above 0 on the previous step, because DirectionHaut is
    // updated after this line. Downward aim is not held back.
    if (aim.y > 0) aim.y *= DirectionHaut;
    direction = aim;
    // IsHuman is not the opposite of AI: it also selects the weighted branch of Decide, so a
    // computer fighter that has it set charges here as well.
    if (IsHuman) Charge();
    if (ColTime > 0) {
        DirectionHaut = 1;
        --ColTime;
    } else {
        DirectionHaut = 0;
    }
    if (stunBras <= 1) {
        // With PauseCherche at 0 the tip is sent to where it already is, while `direction` still
        // turns for whoever reads it.
        if (Rigidbody2D* tip = rb.get())
            tip->MovePosition(tip->position() + direction * speed * PauseCherche * Time::fixedDelta());
        // Reset only when the arm is free, so a shot asked for during a stun keeps the aim at zero
        // until the stun ends.
        ability = 1;
    }
}

// Holding the aim up charges a jump and holding it down a shield, both in the one counter
// AbilityControl, and any other aim clears it. Up needs y above 0.7 and down below -0.8, with
// ColTime above 30 in both cases.
void PlayerDirection::Charge() {
    if (ColTime > 30 && direction.y > 0.7f) {
        ShowBar((AbilityControl + 1) / 41.0f);
        ++AbilityControl;
    } else if (ColTime > 30 && direction.y < -0.8f) {
        ShowBar((AbilityControl + 1) / 61.0f);
        ++AbilityControl;
    } else {
        ShowBar(0);
        AbilityControl = 0;
    }
    GameObject* shield = Shield.get();
    // The rest is counted only while the bubble is off. The test for equality restores its full
    // size and lifetime once, at the step the rest ends.
    if (shield && !shield->activeSelf() && ++ShieldIntensity == kShieldRest) {
        if (auto* life = shield->GetComponent<DestroyerManager>()) life->timeToDesactive = kShieldLifetime;
        if (auto* bubble = shield->GetComponent<DefendAbility>()) bubble->sizeMax = kShieldSize;
    }
    if (AbilityControl >= kChargeSteps) {
        AbilityControl = 0;
        ShowBar(0);
        if (direction.y > 0.7f) Jump();
        else if (direction.y < -0.8f && shield) RaiseShield();
    }
    if (timeShield > 0) {
        --timeShield;
        // RaiseShield sets 10, so the torso is stopped on the steps that count down to 9 through 2
        // and again at 0, but not at 1.
        if (timeShield != 1)
            if (Rigidbody2D* body = RelativeCorpsPoint.get()) body->SetVelocity({});
    }
}

void PlayerDirection::ShowBar(float f) {
    lol = f;
    SpriteRenderer* bar = AbilityBarre.get();
    if (!bar) return;
    bar->color = Color(f, f, f, f);
    // The fraction drives brightness, opacity and width together: half a charge is a half-bright
    // bar 1.5 wide.
    bar->transform().SetLocalScale(f > 0 ? Vec2{3 * f, 0.27f} : Vec2{0, 0});
}

void PlayerDirection::Jump() {
    // The aim has length 1 here, so the whole impulse goes along it; the push acts on the torso
    // and the hinges pull the rest after it.
    if (Rigidbody2D* body = RelativeCorpsPoint.get())
        body->AddForce(Vec2{direction.x, direction.y} * kJumpImpulse, ForceMode2D::Impulse);
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerJump);
}

// The caller must have checked that Shield is set, as it is used here without a test.
void PlayerDirection::RaiseShield() {
    GameObject* shield = Shield.get();
    if (Rigidbody2D* body = RelativeCorpsPoint.get()) shield->transform().SetPosition(body->position());
    // Every use before the rest is over makes it smaller and shorter; it regrows from its base size.
    auto* life = shield->GetComponent<DestroyerManager>();
    auto* bubble = shield->GetComponent<DefendAbility>();
    if (life) life->timeToDesactive = static_cast<int>(life->timeToDesactive / 1.4f);
    if (bubble) bubble->sizeMax /= 1.4f;
    // Switching it off first makes a bubble that is still up start again with the reduced values.
    shield->SetActive(false);
    shield->SetActive(true);
    ShieldIntensity = 0;
    timeShield = 10;
    // Repeated use shrinks the bubble to 0.71, 0.51, 0.36, 0.26 and 0.19 of full size, so the
    // fifth in a row makes no sound.
    if (bubble && bubble->sizeMax / kShieldSize > 0.2f)
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerBlock, 1);
}

void PlayerDirection::Decide() {
    if (!IsHuman) {
        PowerWeapon = Random::RangeInt(0, 4);
        // The drift is added to a heading of length 1, so it bends the chase without replacing it.
        // A draw of 2 gives a straight chase and a newly picked player to follow.
        if (PowerWeapon != 2) {
            Devx = Random::RangeFloat(-0.7f, 0.7f);
            Devy = Random::RangeFloat(-0.7f, 0.7f);
        } else {
            Devx = Devy = 0;
            direction = {};
            AiSuivrePlayer = Random::RangeInt(0, 2);
        }
        return;
    }
    if (!weighted_) {
        AiWeights w{R_Cherche, R_Random, R_Shield, R_Jump, R_Ability, R_Rienfaire};
        w.Restrict(Level);
        R_Ability = w.Ability;
        R_Shield = w.Shield;
        weighted_ = true;
    }
    fireWhenNear_ = false;
    // The weights are laid end to end and the draw picks a stretch; Ability is left out, being a
    // chance of its own. At level 5, with Shield cut to 1, up to 60 is the chase, up to 72 a
    // random heading, 73 the shield, up to 83 the jump, and the rest standing still.
    const int a = Random::RangeInt(0, R_Cherche + R_Random + R_Shield + R_Jump + R_Rienfaire);
    PauseCherche = 1;
    ability = 1;
    bool chase = false;
    if (a <= R_Cherche) {
        Devx = Devy = 0;
        chase = true;
    } else if (a <= R_Cherche + R_Random) {
        Devx = Random::RangeFloat(-1.0f, 1.0f);
        Devy = Random::RangeFloat(-1.0f, 1.0f);
        PauseCherche = 0;
    } else if (a <= R_Cherche + R_Random + R_Shield) {
        // A drift of 30 swamps the heading and any leftover Devx, so the aim points almost
        // straight down, long enough to charge.
        Devy = -30;
    } else if (a <= R_Cherche + R_Random + R_Shield + R_Jump) {
        Devy = 30;
    } else {
        PauseCherche = 0;
    }
    const int b = Random::RangeInt(0, 100);
    // Beyond the weights: a chase misses by up to the level's aim error, another choice gives
    // way to the chase after the level's resume steps, and a fighter locked with the other one
    // for long enough may break off for this half second instead of chasing.
    breakOff_ = false;
    constexpr int kDecisionSteps = 25;   // physics steps in the half second between decisions
    // Zero means no early return: a chase needs none, and at level 0 the 25 steps last until the
    // next decision anyway.
    resumeIn_ = chase || skill.resumeSteps >= kDecisionSteps ? 0 : skill.resumeSteps;
    aimMiss_ = chase ? Random::RangeFloat(-skill.aimError, skill.aimError) : 0;
    if (chase && clinch_ >= skill.clinchSteps && Random::RangeInt(0, 100) < skill.breakPercent) {
        breakOff_ = true;
        clinch_ = 0;
        // Leaving here means no shot during a break-off, and the cleared count makes the next one
        // wait for a full clinch.
        return;
    }
    if (chase && b <= FireChance(Style(), RoundClock::Seconds())) {
        // A delayed shot lasts only until the next decision, which clears the flag if the target
        // never came within reach.
        if (Style() == AiStyle::Blade && Random::RangeInt(0, 100) < skill.timedFirePercent) fireWhenNear_ = true;
        else ability = 0;
    }
}

}  // namespace sk::duel
