// The input service: touches, the pointer, keys, gamepads, window events and the virtual axes
// that on-screen joysticks publish. BeginFrame gathers everything that happened since the last
// frame (SDL events when a window is open, and scripted input queued by the Simulate* calls), so
// the state is fixed for the whole frame. Game code reads it through the static helpers of
// input.h; tests script it with Simulate* and step frames.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/gamepad.h"
#include "platform/input/key.h"
#include "platform/input/touch.h"
#include "platform/scene/system.h"

union SDL_Event;
struct _SDL_GameController;

namespace sk {

class InputSystem final : public System {
public:
    InputSystem();
    ~InputSystem() override;

    void BeginFrame() override;
    void FixedStep(float) override;  // the presses and releases kept for the step are used up

    // ---- Screen
    Vec2 screenSize() const;                     // pixels: the renderer's while open, else 1280x720

    // ---- Touches (the mouse's left button is finger 0)
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int index) const;             // a default Touch (logged) when out of range
    const std::vector<Touch>& touches() const { return touches_; }

    // ---- Pointer: the mouse, or the primary touch (the first finger down when none was)
    Vec2 mousePosition() const { return pointer_; }          // screen pixels
    bool GetMouseButton(int button) const;       // 0 left/touch, 1 right/secondary, 2 middle
    bool GetMouseButtonDown(int button) const;   // pressed this frame
    bool GetMouseButtonUp(int button) const;     // released this frame

    // ---- Presses and releases kept for the next fixed step
    // Frames may run without a physics step and a press may be over within one frame; code in
    // FixedUpdate asks these, which hold every press or release since the previous fixed step.
    bool GetKeyDownForStep(Key key) const;
    bool GetKeyUpForStep(Key key) const;
    bool GetMouseButtonDownForStep(int button) const;  // button 0 is the primary finger
    bool GetMouseButtonUpForStep(int button) const;
    bool GetGamepadButtonDownForStep(int pad, GamepadButton button) const;

    // ---- Keys
    bool GetKey(Key key) const;                  // held
    bool GetKeyDown(Key key) const;              // pressed this frame
    bool GetKeyUp(Key key) const;                // released this frame
    // Characters typed this frame (UTF-8) while text input is on; backspace is '\b', return '\n'.
    const std::string& inputString() const { return text_; }
    // Asks the system for text events (and the on-screen keyboard on phones).
    void SetTextInput(bool on);
    bool textInput() const { return textInput_; }

    // ---- Gamepads, by index in order of connection; a pad unplugged leaves its index free
    bool IsGamepadConnected(int pad) const;
    Vec2 GetGamepadStick(int pad, GamepadStick stick) const;  // length 0..1, y up, dead zone applied
    bool GetGamepadButton(int pad, GamepadButton button) const;
    bool GetGamepadButtonDown(int pad, GamepadButton button) const;

    // ---- Virtual axes: values published by on-screen joysticks under a name
    // The published value of the largest magnitude under `name`, or 0 when none publishes it.
    float GetAxis(const std::string& name) const;
    void PublishAxis(const void* source, const std::string& name, float value);  // value -1..1
    void WithdrawAxes(const void* source);       // the source stopped publishing

    // ---- Window
    bool quitRequested() const { return quitRequested_; }    // the window was closed
    bool focused() const { return focused_; }                // the window has the input focus
    // `fn(focused)` runs in BeginFrame whenever the focus changes; returns an id for removal.
    int AddFocusListener(std::function<void(bool)> fn);
    void RemoveFocusListener(int id);

    // ---- Scripted input, applied in order at the next BeginFrame
    void SimulateTouch(int fingerId, TouchPhase phase, Vec2 position);
    void SimulateMouseButton(int button, bool down);         // button 0 is finger 0 at the pointer
    void SimulatePointer(Vec2 position);                     // the mouse moves there
    void SimulateKey(Key key, bool down);
    void SimulateText(const std::string& utf8);
    void SimulateGamepadStick(int pad, GamepadStick stick, Vec2 value);  // connects the pad
    void SimulateGamepadButton(int pad, GamepadButton button, bool down);
    void SimulateGamepadRemoved(int pad);
    void SimulateFocus(bool focused);
    // Sets the first player's on-screen stick (the one WASD or pad 0 drive) to `direction` until
    // the next call; (0, 0) gives it back to the keys and the pad. Replays steer through it.
    void SimulateStick(Vec2 direction);
    // The direction last set by SimulateStick; false while none was set.
    bool scriptedStick(Vec2& direction) const;
    // Takes one SDL event as if BeginFrame had polled it (what the next BeginFrame applies);
    // lets tests check the translation without a window.
    void HandleSdlEvent(const SDL_Event& e);

private:
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, Button, Pointer, KeyEvent,
                      Text, Stick, PadStick, PadButton, PadAdded, PadRemoved, Focus, Quit };
    struct Event {
        Kind kind;
        int id;              // finger, mouse button, key, pad
        int sub;             // pad stick or button
        bool down;
        Vec2 pos;
        std::string text;
        Event(Kind k, int i = 0, int s = 0, bool d = false, Vec2 p = {}, std::string t = {})
            : kind(k), id(i), sub(s), down(d), pos(p), text(std::move(t)) {}
    };
    struct Pad {
        bool connected = false;
        _SDL_GameController* controller = nullptr;  // null for a scripted pad
        int32_t instance = -1;
        Vec2 sticks[2];
        std::array<bool, kGamepadButtonCount> held{}, pressed{};
    };
    struct Finger {
        int id;
        Vec2 position, previous;
        TouchPhase phase;
    };

    void PumpSdl();
    bool HasEdges() const;  // a key, button or pad button went down or up this frame
    void Apply(const Event& e, std::vector<Event>& deferred, std::vector<int>& deferredFingers);
    void FingerEvent(const Event& e, std::vector<Event>& deferred, std::vector<int>& deferredFingers);
    void SetFocus(bool focused);
    void ReleaseAll(std::vector<Event>& deferred, std::vector<int>& deferredFingers);
    Vec2 SdlToScreen(float windowX, float windowY) const;
    int FingerFor(int64_t sdlTouch, int64_t sdlFinger, bool create);
    Finger* FindFinger(int id);
    bool SdlFingerHolds(int id) const;
    int PadSlotForInstance(int32_t instance) const;
    void ClosePad(int slot);

    std::vector<Event> queue_;
    std::vector<Finger> fingers_;    // live this frame, in order of touch-down
    std::vector<Touch> touches_;
    int primary_ = -1;               // finger that drives pointer button 0, or -1
    Vec2 pointer_;
    bool mouseLeftDown_ = false;     // the mouse currently holds finger 0
    std::array<bool, 3> buttonHeld_{}, buttonPressed_{}, buttonReleased_{};
    std::array<bool, kKeyCount> keyHeld_{}, keyPressed_{}, keyReleased_{};
    std::array<bool, kKeyCount> keyPressedForStep_{}, keyReleasedForStep_{};
    std::array<bool, 3> buttonPressedForStep_{}, buttonReleasedForStep_{};
    std::array<std::array<bool, kGamepadButtonCount>, kMaxGamepads> padPressedForStep_{};
    std::string text_;
    bool textInput_ = false;
    std::array<Pad, kMaxGamepads> pads_{};
    // Published axes: read and written every frame, so a short list searched by name.
    struct AxisSource {
        const void* source;
        float value;
    };
    struct Axis {
        std::string name;
        std::vector<AxisSource> sources;  // by address
    };
    const Axis* FindAxis(const std::string& name) const;
    std::vector<Axis> axes_;
    bool quitRequested_ = false;
    bool hasScriptedStick_ = false;
    Vec2 scriptedStick_;
    bool focused_ = true;
    std::vector<std::pair<int, std::function<void(bool)>>> focusListeners_;
    int nextListener_ = 1;
    std::map<std::pair<int64_t, int64_t>, int> sdlFingers_;  // (touch device, finger) -> id
    bool sdlStarted_ = false;        // we started SDL's game-controller subsystem
    bool settled_ = false;           // the last BeginFrame left nothing for the next to undo
    bool stepEdges_ = false;         // some *ForStep flag may be set
};

}  // namespace sk
