// The aiming input every duel weapon reads each physics step: its side's joystick for a human,
// or the arm controller's aim (a quarter of it) for the computer, and the links a weapon looks
// up on start.
#pragma once
#include "platform/core/math.h"

namespace sk {
class AudioSource;
class Joystick;
}  // namespace sk

namespace sk::duel {
class BattleGameManager;
class PlayerDirection;
}  // namespace sk::duel

namespace sk::duel::weapons {

constexpr float kAiAimScale = 0.25f;

// The raw aim of this step. A side steered by the computer (its arm controller `DirPlayer` has
// `AI`) aims with a quarter of the controller's direction and leaves `JoystickOnZero` alone, so
// the computer never holds a finger down; a human reads the right joystick as player two, or as
// player one when the single human plays with it, else the left one, and `JoystickOnZero`
// becomes that stick's touching flag.
Vec2 ReadAim(bool PlayerOneOrTwo, const BattleGameManager* gManag, const PlayerDirection* DirPlayer,
             const Joystick* leftJoystick, const Joystick* rightJoystick, bool& JoystickOnZero);

// The arm controller of a side: the one on "bout2" for player two, "bout" for player one.
PlayerDirection* FindDirPlayer(bool PlayerOneOrTwo);
// The duel's effect sound source, on the object "SoundEffect".
AudioSource* SoundEffectSource();

}  // namespace sk::duel::weapons
