/*
 * Turns a side's input into one aim vector, and finds by object name the arm controller and the
 * sound source a weapon uses, giving null when the object is absent.
 */
#include "duel/weapons/weapon_aim.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"

namespace sk::duel::weapons {

Vec2 ReadAim(bool PlayerOneOrTwo, const BattleGameManager* m, const PlayerDirection* DirPlayer,
             const Joystick* leftJoystick, const Joystick* rightJoystick, bool& JoystickOnZero) {
    if (DirPlayer && DirPlayer->AI) return DirPlayer->direction * kAiAimScale;
    const bool right = PlayerOneOrTwo || (m && m->OnePlayer && !m->LeftUser);
    const Joystick* stick = right ? rightJoystick : leftJoystick;
    // A missing stick counts as untouched with zero aim, which `ArmAndRelease` treats as letting
    // go of an armed ultimate.
    JoystickOnZero = stick && stick->touching();
    return stick ? stick->direction() : Vec2{};
}

PlayerDirection* FindDirPlayer(bool PlayerOneOrTwo) {
    GameObject* tip = GameObject::Find(PlayerOneOrTwo ? "bout2" : "bout");
    return tip ? tip->GetComponent<PlayerDirection>() : nullptr;
}

AudioSource* SoundEffectSource() {
    GameObject* fx = GameObject::Find("SoundEffect");
    return fx ? fx->GetComponent<AudioSource>() : nullptr;
}

}  // namespace sk::duel::weapons
