// The steps every shooting weapon (gun, rifle, …) takes alike, written once over the weapon's
// own fields of the same names: its links on start, its aim (read, pulled towards, kept as
// `Power`), and its ready indicator with the ultimate's arming and release.
#pragma once
#include "duel/battle_game_manager.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/core/color.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel::weapons {

template <typename W>
void FindShooterLinks(W& w) {
    if (!w.source) w.source = SoundEffectSource();
    w.gManag = BattleGameManager::instance;
    if (!w.rb) w.rb = w.gameObject()->template GetComponent<Rigidbody2D>();
    if (!w.gunsprite) w.gunsprite = w.gameObject()->template GetComponentInChildren<SpriteRenderer>();
    if (!w.DirPlayer) w.DirPlayer = FindDirPlayer(w.PlayerOneOrTwo);
}

// This step's aim, unit or zero; the weapon is pulled towards it.
template <typename W>
void AimShooter(W& w) {
    w.direction = ReadAim(w.PlayerOneOrTwo, w.gManag.get(), w.DirPlayer.get(), w.leftJoystick.get(),
                          w.rightJoystick.get(), w.JoystickOnZero)
                      .Normalized();
    if (Rigidbody2D* body = w.rb.get()) body->AddForce(w.direction * w.maniment * Time::fixedDelta());
    if (w.direction.x != 0 || w.direction.y != 0) w.Power = w.direction;
}

// The weapon's indicator in `readyColor` while its ultimate is ready and in `coolingColor`
// while it cools (by default its side colour, then black); true in the step of the release.
// Any weapon may name the indicator it shows this way.
template <typename W>
bool ReadyAndReleased(W& w, SpriteRenderer* indicator, Color readyColor, Color coolingColor = Color::Black()) {
    const bool ready = w.Cooldown <= 0;
    if (indicator) indicator->color = ready ? readyColor : coolingColor;
    ShowReady(w.ImageIsReady.get(), w.isBlue, ready);
    if (!ready) return false;
    ArmAndRelease(w.direction, w.timeFirsAtt, w.JoystickOnZero, w.PowerhitReady, w.directionChosen);
    if (!w.directionChosen) return false;
    w.directionChosen = false;
    if (BattleGameManager* m = w.gManag.get()) m->CountUltimate(w.PlayerOneOrTwo);
    return true;
}
template <typename W>
bool ReadyAndReleased(W& w, Color readyColor, Color coolingColor = Color::Black()) {
    return ReadyAndReleased(w, w.gunsprite.get(), readyColor, coolingColor);
}

// Whether an ordinary shot may go this step: warmed up, the aim pushed, the shot clock run.
template <typename W>
bool ShotDue(const W& w, int shotSteps) {
    return w.timeFirsAtt > kWarmUpSteps && (w.direction.x != 0 || w.direction.y != 0) && w.CoolDownShoot >= shotSteps;
}

}  // namespace sk::duel::weapons
