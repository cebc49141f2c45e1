#include "duel/control/two_player_joy_sticker_controller.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

int TwoPlayerJoyStickerController::SideOf(float x, float screenWidth) {
    const float half = screenWidth / 2;
    return x < half ? -1 : x > half ? 1 : 0;
}

void TwoPlayerJoyStickerController::Start() {
    if (GameObject* g = leftJoystickBackground.get()) left_ = g->GetComponent<Joystick>();
    if (GameObject* g = rightJoystickBackground.get()) right_ = g->GetComponent<Joystick>();
    if (!left_) log::Warn("There is no LeftJoystick script attached to the Left Joystick game object.");
    if (!right_) log::Warn("There is no RightJoystick script attached to Right Joystick game object.");
    Show(left_.get(), false, leftJoystickAlwaysVisible);
    Show(right_.get(), false, rightJoystickAlwaysVisible);
}

void TwoPlayerJoyStickerController::Show(Joystick* stick, bool on, bool always) {
    if (stick) stick->showWhenReleased = on || always;
}

void TwoPlayerJoyStickerController::Update() {
    const float width = Input::screenSize().x;
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began) {
            const int side = SideOf(t.position.x, width);
            if (side < 0) {
                leftSideFingerID = t.fingerId;
                Show(left_.get(), true, leftJoystickAlwaysVisible);
            } else if (side > 0) {
                rightSideFingerID = t.fingerId;
                Show(right_.get(), true, rightJoystickAlwaysVisible);
            }
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            if (t.fingerId == leftSideFingerID) Show(left_.get(), false, leftJoystickAlwaysVisible);
            if (t.fingerId == rightSideFingerID) Show(right_.get(), false, rightJoystickAlwaysVisible);
        }
    }
}

}  // namespace sk::duel
