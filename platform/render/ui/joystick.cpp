/*
 * Turns one finger, or keys and a gamepad when no finger holds the stick, into a direction of
 * length 0 to 1. Pointer events store the finger's direction; the frame update then picks finger
 * or devices, sets the touching state and publishes both axes. Drawing reads the same direction
 * and base centre, so the handle shows what was published.
 */
#include "platform/render/ui/joystick.h"

#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"

namespace sk {

Vec2 Joystick::baseCenter() const {
    if (mode == JoystickMode::Floating && finger_ >= 0) return floatingCenter_;
    return screenRect().center();
}

Vec2 Joystick::handlePosition() const { return baseCenter() + direction_ * (handleRange * scaleFactor()); }

// The dead zone cuts off without rescaling: at 0.2, a length of 0.19 gives zero but 0.2 stays 0.2.
// Longer vectors keep their angle, so (1, 1) becomes about (0.71, 0.71).
Vec2 Joystick::Shape(Vec2 v) const {
    float len = v.Length();
    if (len <= 0 || len < deadZone) return {};
    return len > 1 ? v / len : v;
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    if (finger_ >= 0) return;  // already held by another finger
    // The finger and centre must be set before Follow, which measures from baseCenter(). A
    // floating stick thus starts at zero, while a fixed one deflects at once if pressed off
    // centre.
    finger_ = e.pointerId;
    floatingCenter_ = e.position;
    Follow(e.position);
}

void Joystick::OnPointerDrag(const PointerEventData& e) {
    if (e.pointerId == finger_) Follow(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId != finger_) return;
    finger_ = -1;
    fingerDirection_ = {};
    direction_ = {};
    touching_ = false;
}

float Joystick::baseSize() const { return 2 * baseRadius * scaleFactor(); }

void Joystick::PlaceBase(Vec2 pixels) {
    if (mode != JoystickMode::Floating || finger_ < 0) return;
    floatingCenter_ = pixels;
    // Moving the base changes the direction even if the finger rests, so it is measured again from
    // the last position.
    Follow(fingerAt_);
}

void Joystick::Follow(Vec2 p) {
    fingerAt_ = p;
    // With a range of 100 units at scale 0.5, 50 pixels is full deflection: 25 pixels right gives
    // (0.5, 0).
    float range = handleRange * scaleFactor();
    if (range <= 0) {
        fingerDirection_ = {};
    } else {
        fingerDirection_ = Shape((p - baseCenter()) / range);
    }
    direction_ = fingerDirection_;
    touching_ = true;
}

// The first source that gives input wins: scripted stick, keys, then gamepad. `active` can be true
// with a zero result, from a hold key or button, opposite keys that cancel, or a deflection inside
// the dead zone.
Vec2 Joystick::DeviceDirection(bool& active) const {
    const InputSystem& in = Engine::Current().GetSystem<InputSystem>();
    active = (holdKey != Key::None && in.GetKey(holdKey)) ||
             (gamepadIndex >= 0 && holdButton != GamepadButton::Count && in.GetGamepadButton(gamepadIndex, holdButton));
    Vec2 scripted;
    const bool wasd = keys == JoystickKeys::WASD || keys == JoystickKeys::WASDAndArrows;
    const bool arrows = keys == JoystickKeys::Arrows || keys == JoystickKeys::WASDAndArrows;
    if ((wasd || gamepadIndex == 0) && in.scriptedStick(scripted) && scripted.SqrLength() > 0) {
        active = true;
        return Shape(scripted);
    }
    if (wasd || arrows) {
        auto held = [&](Key letter, Key arrow) { return (wasd && in.GetKey(letter)) || (arrows && in.GetKey(arrow)); };
        bool l = held(Key::A, Key::LeftArrow), r = held(Key::D, Key::RightArrow);
        bool u = held(Key::W, Key::UpArrow), d = held(Key::S, Key::DownArrow);
        if (l || r || u || d) {
            active = true;
            return Shape({static_cast<float>(r) - static_cast<float>(l), static_cast<float>(u) - static_cast<float>(d)});
        }
    }
    if (gamepadIndex >= 0) {
        Vec2 stick = in.GetGamepadStick(gamepadIndex, GamepadStick::Left);
        if (stick.SqrLength() > 0) {
            active = true;
            return Shape(stick);
        }
    }
    return {};
}

void Joystick::UIFrame() {
    InputSystem& in = Engine::Current().GetSystem<InputSystem>();
    if (finger_ >= 0) {
        // A holding finger overrides the devices, even between drag events.
        direction_ = fingerDirection_;
        touching_ = true;
    } else {
        bool active = false;
        direction_ = DeviceDirection(active);
        touching_ = active;
        if (active) devicesSteer_ = true;
    }
    // A finger or the mouse pressed or dragged anywhere brings the stick back.
    for (const Touch& t : in.touches())
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) devicesSteer_ = false;
    // Published after the source is chosen, and also when released, so the axes then read zero.
    in.PublishAxis(this, horizontalAxisName, direction_.x);
    in.PublishAxis(this, verticalAxisName, direction_.y);
}

bool Joystick::shown() const {
    // Checked first because steering by devices also sets touching_.
    if (hideWhileDevicesSteer && devicesSteer_) return false;
    return touching_ || showWhenReleased;
}

void Joystick::DrawUI(Renderer& renderer) {
    if (!shown()) return;
    float s = scaleFactor();
    if (!baseArt_) baseArt_ = Sprite::SoftCircle(0.6f);
    float d = 2 * baseRadius * s;
    renderer.DrawSprite(*baseArt_, baseCenter(), {d, d}, 0, baseColor);
    renderer.DrawCircle(handlePosition(), handleRadius * s, handleColor);
}

void Joystick::OnDisable() {
    finger_ = -1;
    fingerDirection_ = direction_ = {};
    touching_ = false;
    if (Engine* e = Engine::CurrentOrNull())
        if (InputSystem* in = e->FindSystem<InputSystem>()) in->WithdrawAxes(this);
}

void Joystick::OnDestroy() {
    // The axes were published under this object's pointer, so they are withdrawn before it goes;
    // the engine or input system may already be absent.
    if (Engine* e = Engine::CurrentOrNull())
        if (InputSystem* in = e->FindSystem<InputSystem>()) in->WithdrawAxes(this);
}

}  // namespace sk
