// Two players on one touch screen (checked every frame, so no touch falls between physics
// steps): a touch that begins in the left half drives the left
// joystick, one in the right half the right joystick. A joystick not marked always visible
// shows only while its finger is down.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Joystick;
}

namespace sk::duel {

class TwoPlayerJoyStickerController final : public Component {
public:
    Ref<GameObject> leftJoystickBackground, rightJoystickBackground;
    bool leftJoystickAlwaysVisible = false, rightJoystickAlwaysVisible = false;
    int leftSideFingerID = -1, rightSideFingerID = -1;

    // Which joystick a touch beginning at `x` drives: -1 the left, +1 the right, 0 neither
    // (exactly on the middle line).
    static int SideOf(float x, float screenWidth);

private:
    void Start() override;
    void Update() override;
    void Show(Joystick* stick, bool on, bool always);
    Ref<Joystick> left_, right_;
};

}  // namespace sk::duel
