// Gamepad controls in the common dual-stick layout (SDL's game-controller mapping).
#pragma once

namespace sk {

enum class GamepadButton {
    A, B, X, Y, Back, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count  // number of buttons; not a button
};

enum class GamepadStick { Left, Right };

constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);
constexpr int kMaxGamepads = 4;          // pad indices 0..3, in order of connection
constexpr float kGamepadDeadZone = 0.2f; // stick deflection (0..1) read as rest

}  // namespace sk
