// Two players on one touch screen: a touch that begins in the left half drives the left
// joystick, one in the right half the right joystick. Every physics step the router takes the
// touches that began or ended since the last one (none is lost when a frame runs no step): a
// fixed stick shows when the touch lands on its base, a floating one moves its base under the
// finger, kept inside its half of the screen. A joystick not marked always visible shows only
// while its finger is down.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Joystick;
}

namespace sk::duel {

class TwoPlayerJoyStickerController final : public Component {
public:
    Ref<GameObject> leftJoystickBackground, rightJoystickBackground;
    Ref<GameObject> leftJoystickHandle, rightJoystickHandle;  // the handles' images
    bool leftJoystickAlwaysVisible = false, rightJoystickAlwaysVisible = false;
    int leftSideFingerID = -1, rightSideFingerID = -1;

    // Which joystick a touch beginning at `x` drives: -1 the left, +1 the right, 0 neither
    // (exactly on the middle line).
    static int SideOf(float x, float screenWidth);
    // Where a floating stick's base of `size` pixels goes for a touch at `touch` (pixels): under
    // the finger, the whole base kept inside its half of a screen of `screen` pixels.
    static Vec2 FloatingBase(Vec2 touch, float size, Vec2 screen, bool right);

private:
    struct Event {
        int finger;
        Vec2 position;
        bool began;
    };
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void Began(const Event& e);
    void Show(Joystick* stick, bool on, bool always);
    Ref<Joystick> left_, right_;
    std::vector<Event> pending_;   // touches begun or ended since the last physics step
};

}  // namespace sk::duel
