// Static shortcuts to the running engine's InputSystem, so game code reads
// `Input::GetTouch(0)` or `Input::GetAxis("Horizontal")`. See input_system.h for the meanings.
#pragma once
#include "platform/input/input_system.h"
#include "platform/scene/engine.h"

namespace sk {

// Forwards each call to the InputSystem of the engine that is current at that moment and keeps no
// state of its own. The plain press and release queries answer for the frame set up by the last
// BeginFrame, while the ForStep ones gather over frames until FixedStep clears them.
class Input {
public:
    // Looked up on each call rather than cached, so a reference obtained here should not be kept
    // beyond the engine it came from.
    static InputSystem& Get() { return Engine::Current().GetSystem<InputSystem>(); }

    static Vec2 screenSize() { return Get().screenSize(); }

    static int touchCount() { return Get().touchCount(); }
    static Touch GetTouch(int index) { return Get().GetTouch(index); }
    // Refers to the live list, which BeginFrame rebuilds; copy the touches to keep them for a
    // later frame.
    static const std::vector<Touch>& touches() { return Get().touches(); }

    static Vec2 mousePosition() { return Get().mousePosition(); }
    static bool GetMouseButton(int button) { return Get().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return Get().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return Get().GetMouseButtonUp(button); }

    static bool GetKey(Key key) { return Get().GetKey(key); }
    static bool GetKeyDown(Key key) { return Get().GetKeyDown(key); }
    static bool GetKeyUp(Key key) { return Get().GetKeyUp(key); }
    // Also a live reference: BeginFrame empties the string before it gathers new text.
    static const std::string& inputString() { return Get().inputString(); }

    static bool GetKeyDownForStep(Key key) { return Get().GetKeyDownForStep(key); }
    static bool GetKeyUpForStep(Key key) { return Get().GetKeyUpForStep(key); }
    static bool GetMouseButtonDownForStep(int button) { return Get().GetMouseButtonDownForStep(button); }
    static bool GetMouseButtonUpForStep(int button) { return Get().GetMouseButtonUpForStep(button); }
    static bool GetGamepadButtonDownForStep(int pad, GamepadButton b) { return Get().GetGamepadButtonDownForStep(pad, b); }

    static bool IsGamepadConnected(int pad) { return Get().IsGamepadConnected(pad); }
    static Vec2 GetGamepadStick(int pad, GamepadStick stick) { return Get().GetGamepadStick(pad, stick); }
    static bool GetGamepadButton(int pad, GamepadButton b) { return Get().GetGamepadButton(pad, b); }
    static bool GetGamepadButtonDown(int pad, GamepadButton b) { return Get().GetGamepadButtonDown(pad, b); }

    static float GetAxis(const std::string& name) { return Get().GetAxis(name); }

    static bool quitRequested() { return Get().quitRequested(); }
    static bool focused() { return Get().focused(); }
};

}  // namespace sk
