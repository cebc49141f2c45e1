/*
 * Turns touch beginnings and endings into visible or hidden joysticks for two players. Update runs
 * per frame and only queues events; FixedUpdate replays the queue in arrival order, so a tap that
 * begins and ends between two steps finishes hidden. Began stores the finger's id for its side,
 * and the release is matched against that id rather than against where the finger lifts.
 */
#include "duel/control/two_player_joy_sticker_controller.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

int TwoPlayerJoyStickerController::SideOf(float x, float screenWidth) {
    const float half = screenWidth / 2;
    return x < half ? -1 : x > half ? 1 : 0;
}

// For a 200 pixel base on a 1000 by 600 screen, the right half allows x from 600 to 900 and y from
// 100 to 500, so a touch at (520, 50) puts the base at (600, 100).
Vec2 TwoPlayerJoyStickerController::FloatingBase(Vec2 touch, float size, Vec2 screen, bool right) {
    const float half = size / 2;
    const float lo = (right ? screen.x / 2 : 0) + half, hi = (right ? screen.x : screen.x / 2) - half;
    // std::clamp requires its low bound not to exceed its high one, hence the test first.
    const float x = lo <= hi ? std::clamp(touch.x, lo, hi) : (lo + hi) / 2;  // a base wider than the half: centred in it
    const float y = half <= screen.y - half ? std::clamp(touch.y, half, screen.y - half) : screen.y / 2;
    return {x, y};
}

// A missing joystick or handle only logs a warning; later code checks the joysticks for null
// before using them.
void TwoPlayerJoyStickerController::Start() {
    if (GameObject* g = leftJoystickBackground.get()) left_ = g->GetComponent<Joystick>();
    if (GameObject* g = rightJoystickBackground.get()) right_ = g->GetComponent<Joystick>();
    if (!left_) log::Warn("There is no LeftJoystick script attached to the Left Joystick game object.");
    if (!leftJoystickHandle) log::Warn("There is no left joystick handle image attached to this script.");
    if (!right_) log::Warn("There is no RightJoystick script attached to Right Joystick game object.");
    if (!rightJoystickHandle) log::Warn("There is no right joystick handle attached to this script.");
    Show(left_.get(), false, leftJoystickAlwaysVisible);
    Show(right_.get(), false, rightJoystickAlwaysVisible);
}

void TwoPlayerJoyStickerController::Show(Joystick* stick, bool on, bool always) {
    if (stick) stick->showWhenReleased = on || always;
}

void TwoPlayerJoyStickerController::Update() {
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began) pending_.push_back({t.fingerId, t.position, true});
        else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) pending_.push_back({t.fingerId, t.position, false});
    }
}

// The id is recorded even when the side has no joystick or the touch misses a fixed base.
void TwoPlayerJoyStickerController::Began(const Event& e) {
    const Vec2 screen = Input::screenSize();
    const int side = SideOf(e.position.x, screen.x);
    if (side == 0) return;
    const bool right = side > 0;
    (right ? rightSideFingerID : leftSideFingerID) = e.finger;
    Joystick* stick = (right ? right_ : left_).get();
    const bool always = right ? rightJoystickAlwaysVisible : leftJoystickAlwaysVisible;
    if (!stick) return;
    const float size = stick->baseSize();
    if (stick->mode == JoystickMode::Floating) {
        stick->PlaceBase(FloatingBase(e.position, size, screen, right));
        Show(stick, true, always);
        return;
    }
    // The hit area is a square around the centre, edges included: with size 200, a touch up to 100
    // pixels away on both axes counts.
    const Vec2 base = stick->baseCenter();
    if (std::abs(e.position.x - base.x) <= size / 2 && std::abs(e.position.y - base.y) <= size / 2) Show(stick, true, always);
}

void TwoPlayerJoyStickerController::FixedUpdate() {
    for (const Event& e : pending_) {
        if (e.began) {
            Began(e);
            continue;
        }
        if (e.finger == leftSideFingerID) Show(left_.get(), false, leftJoystickAlwaysVisible);
        if (e.finger == rightSideFingerID) Show(right_.get(), false, rightJoystickAlwaysVisible);
    }
    // Without this, the next step would replay the same touches.
    pending_.clear();
}

}  // namespace sk::duel
