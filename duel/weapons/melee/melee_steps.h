// The steps the hand weapons swung by a pull (saw, scythe, cone, sabre) take alike, written once
// over the weapon's own fields of the same names: their links on start and their aim. Their
// ready indicator and release go through `ReadyAndReleased` (ranged/shooter_steps.h).
#pragma once
#include "duel/battle_game_manager.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/time.h"

namespace sk::duel::weapons {

template <typename W>
void FindMeleeLinks(W& w) {
    if (!w.source) w.source = SoundEffectSource();
    w.gManag = BattleGameManager::instance;
    if (!w.DirPlayer) w.DirPlayer = FindDirPlayer(w.PlayerOneOrTwo);
}

// The pull towards last step's aim on `pushed` (the weapon's body, or the arm that swings it),
// then this step's aim, unit or zero, kept as `Power` when not zero.
template <typename W>
void AimMelee(W& w, Rigidbody2D* pushed) {
    if (pushed) pushed->AddForce(w.direction * w.maniment * Time::fixedDelta());
    w.direction = ReadAim(w.PlayerOneOrTwo, w.gManag.get(), w.DirPlayer.get(), w.leftJoystick.get(),
                          w.rightJoystick.get(), w.JoystickOnZero)
                      .Normalized();
    if (w.direction.x != 0 || w.direction.y != 0) w.Power = w.direction;
}

}  // namespace sk::duel::weapons
