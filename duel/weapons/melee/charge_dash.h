// The charge bar and dash that the sword and the hammer share, written once over the weapon's
// own fields of the same names (`Powerhit`, `RecupHit`, `Propulsion`, `zeroAtteintGaz`,
// `SwordCharge`, `Gaz`, `rbSword`, …). The weapon says what differs: whether an emptied bar
// holds the dash still until it is refilled past -3.1 or until full, how it moves during a
// dash, and what it does outside one.
#pragma once
#include "duel/battle_game_manager.h"
#include "duel/body/jambe.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/charge_bar.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"

namespace sk::duel::weapons {

constexpr float kBarFull = -3.4f;       // the bar when charged
constexpr float kBarRecharge = 0.35f;   // per tick of recupstate
constexpr float kBarDrain = 0.07f;      // per dash step
constexpr float kBarDashHold = -3.1f;   // the sword's emptied bar holds the dash still until past this
constexpr int kDashSteps = 100;         // dash and recovery
constexpr int kDashLockedFrom = 30;     // the dash keeps its direction while RecupHit is at least this

// Whether an emptied bar still holds the dash vector at zero.
enum class DashHold { UntilPartRefilled, WhileEmptied };

// The links a charge-bar weapon looks up on start, and its recharge timer.
template <typename W>
void StartChargeDash(W& w) {
    if (!w.source) w.source = SoundEffectSource();
    if (!w.PowerAbility) w.PowerAbility = sounds::Dash();
    w.Manager = GameObject::Find(BattleGameManager::kObjectName);
    w.gManag = w.SkinChoose = BattleGameManager::instance;
    w.InvokeRepeating("recupstate", 0.7f, 0.4f);
    if (LineRenderer* bar = w.SwordCharge.get()) w.Base = bar->startColor;
    if (!w.rbSword) w.rbSword = w.gameObject()->template GetComponent<Rigidbody2D>();
    if (GameObject* leg = w.Jambe1.get()) w.Jambecode1 = leg->template GetComponent<Jambe>();
    if (GameObject* leg = w.Jambe2.get()) w.Jambecode2 = leg->template GetComponent<Jambe>();
    if (!w.DirPlayer) w.DirPlayer = FindDirPlayer(w.PlayerOneOrTwo);
}

template <typename W>
void DrawDashBar(W& w) {
    DrawChargeBar(w.SwordCharge.get(), w.ImageIsReady.get(), w.Propulsion, kBarFull, w.isBlue, w.charged());
}

// recupstate: from empty the bar passes -3.15 and -3.5 before it settles at -3.4.
template <typename W>
void RechargeDashBar(W& w) {
    if (w.Propulsion > kBarFull) w.Propulsion -= kBarRecharge;
    else w.Propulsion = kBarFull;
    DrawDashBar(w);
}

// One physics step. `dash(rb)` moves the weapon during a dash while the bar still has fuel;
// `idle()` runs in every step outside a dash.
template <typename W, typename Dash, typename Idle>
void ChargeDashStep(W& w, DashHold hold, Dash&& dash, Idle&& idle) {
    // The legs lean into the dash.
    for (Jambe* leg : {w.Jambecode1.get(), w.Jambecode2.get()})
        if (leg) leg->WeaponMoove = w.Powerhit;

    const Vec2 raw = w.RecupHit >= kDashLockedFrom
                         ? w.Powerhit * 0.5f
                         : ReadAim(w.PlayerOneOrTwo, w.gManag.get(), w.DirPlayer.get(), w.leftJoystick.get(),
                                   w.rightJoystick.get(), w.JoystickOnZero);
    if (raw.x != 0 || raw.y != 0) w.Powerhit = raw * 2;
    w.direction = raw.Normalized();
    ArmAndRelease(w.direction, w.timeFirsAtt, w.JoystickOnZero, w.PowerhitReady, w.directionChosen);
    ++w.timeFirsAtt;

    if (w.Propulsion <= kBarFull && w.zeroAtteintGaz) {
        if (LineRenderer* bar = w.SwordCharge.get()) bar->startColor = w.Base;
        w.zeroAtteintGaz = false;
    }
    if (w.zeroAtteintGaz && (hold == DashHold::WhileEmptied || w.Propulsion > kBarDashHold)) w.Powerhit = {};

    if (w.RecupHit > 0) {
        if (DashStep(w.RecupHit, w.Propulsion, w.Powerhit, w.zeroAtteintGaz, w.Gaz.get(), kBarDrain)) {
            DrawDashBar(w);
            if (Rigidbody2D* rb = w.rbSword.get()) dash(*rb);
        }
    } else {
        idle();
    }

    if (w.directionChosen) {
        DrawDashBar(w);
        if (w.Propulsion <= kBarFull && w.timeFirsAtt > kWarmUpSteps) {
            if (AudioSource* s = w.source.get()) s->PlayOneShot(w.PowerAbility);
            if (BattleGameManager* m = w.gManag.get()) m->CountUltimate(w.PlayerOneOrTwo);
            w.RecupHit = kDashSteps;
            if (GameObject* flame = w.Gaz.get()) flame->SetActive(true);
            if (LineRenderer* bar = w.SwordCharge.get()) bar->startColor = Color::Black();
        }
        w.directionChosen = false;  // a release on a part-charged bar is lost
    }
}

}  // namespace sk::duel::weapons
