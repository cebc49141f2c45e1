/*
 * Reads the aim, keeps the charge bar and carries the sword through its dash. Propulsion counts
 * from 0 down to kFull as it charges, so a smaller value means a fuller bar; recupstate lowers it
 * on a timer, and FixedUpdate passes it to DashStep together with RecupHit and the empty flag. In
 * each step the aim is settled first, then the dash moves, then a new release is judged, so a dash
 * begins on the following step.
 */
#include "duel/weapons/melee/sword.h"

#include "duel/battle_game_manager.h"
#include "duel/body/jambe.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/charge_bar.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

// InvokeRepeating names the method by string and this table ties that string to the member, so a
// rename has to change both.
const MessageTable Sword::kMessages{{"recupstate", &Sword::recupstate}};

void Sword::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    Manager = GameObject::Find(BattleGameManager::kObjectName);
    gManag = SkinChoose = BattleGameManager::instance;
    InvokeRepeating("recupstate", 0.7f, 0.4f);
    if (LineRenderer* bar = SwordCharge.get()) Base = bar->startColor;
    if (!rbSword) rbSword = gameObject()->GetComponent<Rigidbody2D>();
    if (GameObject* leg = Jambe1.get()) Jambecode1 = leg->GetComponent<Jambe>();
    if (GameObject* leg = Jambe2.get()) Jambecode2 = leg->GetComponent<Jambe>();
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
}

void Sword::recupstate() {
    // At 0.35 a tick, the tenth tick takes an empty bar to -3.5, just past full, and the eleventh
    // sets it to exactly -3.4.
    if (Propulsion > kFull) Propulsion -= kRecharge;
    else Propulsion = kFull;
    DrawBar();
}

void Sword::DrawBar() {
    weapons::DrawChargeBar(SwordCharge.get(), ImageIsReady.get(), Propulsion, kFull, isBlue, charged());
}

void Sword::FixedUpdate() {
    // The legs lean into the dash.
    for (Jambe* leg : {Jambecode1.get(), Jambecode2.get()})
        if (leg) leg->WeaponMoove = Powerhit;

    // While locked, the aim is rebuilt from the dash vector: (1.6, 0) halves to (0.8, 0) and is
    // doubled again below, so the stick cannot bend the dash.
    const Vec2 raw = RecupHit >= kLockedFrom
                         ? Powerhit * 0.5f
                         : weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                            rightJoystick.get(), JoystickOnZero);
    if (raw.x != 0 || raw.y != 0) Powerhit = raw * 2;
    direction = raw.Normalized();
    weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    ++timeFirsAtt;

    if (Propulsion <= kFull && zeroAtteintGaz) {
        if (LineRenderer* bar = SwordCharge.get()) bar->startColor = Base;
        zeroAtteintGaz = false;
    }
    // This has to stand after the aim is read and before DashStep, since a stick still held would
    // fill Powerhit again in each step.
    if (zeroAtteintGaz && Propulsion > kDashHold) Powerhit = {};

    if (weapons::DashStep(RecupHit, Propulsion, Powerhit, zeroAtteintGaz, Gaz.get(), kDrain)) {
        DrawBar();
        if (Rigidbody2D* rb = rbSword.get()) rb->MovePosition(rb->position() + Powerhit * speed2 * Time::fixedDelta());
    }

    if (directionChosen) {
        DrawBar();
        if (Propulsion <= kFull && timeFirsAtt > weapons::kWarmUpSteps) {
            if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
            if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
            RecupHit = kRecupSteps;
            if (GameObject* flame = Gaz.get()) flame->SetActive(true);
            if (LineRenderer* bar = SwordCharge.get()) bar->startColor = Color::Black();
        }
        directionChosen = false;  // a release on a part-charged bar is lost
    }
}

}  // namespace sk::duel
