// An on-screen stick: a finger pressed in its rectangle (its area) drags a handle around a base,
// giving a direction of length 0..1. A fixed stick's base is the centre of its area; a floating
// one moves its base to where the finger went down and back when released. On a desktop a key
// scheme or a gamepad's left stick drives it too, and a replay's scripted stick drives the first
// player's (InputSystem::SimulateStick). Its two components are published as virtual
// axes (Input::GetAxis) while it is active. It keeps the finger that pressed it, so two sticks
// work under two fingers.
#pragma once
#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/input/gamepad.h"
#include "platform/input/key.h"
#include "platform/render/ui/ui_element.h"

namespace sk {

class Sprite;

enum class JoystickMode { Fixed, Floating };
enum class JoystickKeys { None, WASD, Arrows, WASDAndArrows };

class Joystick : public UIElement {
public:
    JoystickMode mode = JoystickMode::Fixed;
    float handleRange = 100;            // reference units the handle travels for full deflection
    float deadZone = 0;                 // 0..1: shorter deflections read as 0
    float baseRadius = 130;             // reference units, as drawn
    float handleRadius = 55;            // reference units, as drawn
    Color baseColor{1, 1, 1, 0.35f};
    Color handleColor{1, 1, 1, 0.8f};
    bool showWhenReleased = true;       // false: drawn only while in use
    bool hideWhileDevicesSteer = false; // true: not drawn once keys or a gamepad steer, until a touch or drag
    std::string horizontalAxisName = "Horizontal";   // "" publishes nothing
    std::string verticalAxisName = "Vertical";
    JoystickKeys keys = JoystickKeys::None;          // keyboard scheme that drives it
    int gamepadIndex = -1;              // pad whose left stick drives it; -1 for none
    // A key (and a pad button) that holds the stick as a resting finger would: while it is down
    // the stick counts as touched even when centred, so letting it go is lifting the finger.
    Key holdKey = Key::None;
    GamepadButton holdButton = GamepadButton::Count;  // Count: none

    Vec2 direction() const { return direction_; }    // length 0..1, y up
    float horizontal() const { return direction_.x; }
    float vertical() const { return direction_.y; }
    bool touching() const { return touching_; }      // held by a finger, keys or a gamepad
    int fingerId() const { return finger_; }         // the finger holding it, or -1
    Vec2 baseCenter() const;            // pixels: the centre of the base now
    Vec2 handlePosition() const;        // pixels
    bool shown() const;                 // drawn this frame
    float baseSize() const;             // pixels: the drawn base's width (and height)
    // While a finger holds a floating stick, its base moves to `pixels` (a caller that keeps the
    // base on its own part of the screen places it); the direction is read from there on.
    void PlaceBase(Vec2 pixels);

    bool IsRaycastTarget() const override { return true; }
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void UIFrame() override;
    void DrawUI(Renderer& r) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow(Vec2 fingerPos);
    Vec2 Shape(Vec2 v) const;           // clamped to length 1, dead zone applied
    Vec2 DeviceDirection(bool& active) const;

    Vec2 direction_{};
    Vec2 fingerDirection_{};
    bool touching_ = false;
    int finger_ = -1;
    bool devicesSteer_ = false;         // keys or a pad steered last, with no touch since
    Vec2 floatingCenter_{};             // pixels; where the finger went down
    Vec2 fingerAt_{};                   // pixels; where the holding finger is
    std::shared_ptr<Sprite> baseArt_;
};

}  // namespace sk
