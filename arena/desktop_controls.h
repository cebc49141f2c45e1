// The battle's keys and gamepad buttons beside the on-screen controls: a key and a pad button
// let go of the weapon, Escape or P (or the pad's Start) pause and resume.
#pragma once
#include "platform/scene/component.h"

namespace sk::arena {

constexpr const char* kDropKeysHelp = "Drop weapon: DROP, right mouse button, Space or pad A";
constexpr const char* kPauseKeysHelp = "Pause: Esc or P, pad Start";

// Inside a fixed step: the player asked to let go of the weapon since the previous step (right
// mouse button, Space or the first pad's A), however short the press.
bool DropWeaponAsked();

// On "pauseMenu": the pause keys open the pause card during the fight and close it again.
class PauseKeys final : public Component {
private:
    void Update() override;
};

}  // namespace sk::arena
