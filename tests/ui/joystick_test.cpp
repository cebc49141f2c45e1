/*
 * Checks how a joystick turns fingers, keys and gamepads into a direction and publishes it on
 * named input axes. Each test queues input, runs a frame with Step, and then reads both the stick
 * and Input::GetAxis, since the two must agree. Positions are in reference units, while baseCenter
 * is compared in screen pixels through Px. Further tests cover which source wins, when the stick
 * is hidden, and what is left on the axes once it is released or disabled.
 */
#include "platform/render/ui/joystick.h"
#include "tests/ui/ui_fixture.h"

namespace sk {
namespace {

class JoystickTest : public UITest {
protected:
    // A fixed stick whose area is x 100..500, y 100..500 reference; base at (300, 300);
    // full deflection 100 reference units.
    Joystick* stick = Place<Joystick>({300, 300}, {400, 400});
};

TEST_F(JoystickTest, DirectionIsClampedPublishedAndClearedOnRelease) {
    // Finger 2 shows that the stick remembers the id it was touched with; -1 below means no
    // finger.
    Touch(2, TouchPhase::Began, {300, 300});
    Step();
    EXPECT_TRUE(stick->touching());
    EXPECT_EQ(stick->fingerId(), 2);
    EXPECT_EQ(stick->direction(), Vec2(0, 0));

    // 50 units right of the base at full deflection 100 gives 0.5.
    Touch(2, TouchPhase::Moved, {350, 300});
    Step();
    EXPECT_NEAR(stick->horizontal(), 0.5f, 1e-5);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5);

    // The offset from the base is (300, 400) with length 500, so clamping to length 1 gives (0.6,
    // 0.8).
    Touch(2, TouchPhase::Moved, {600, 700});  // far outside the area: still held, length 1
    Step();
    EXPECT_NEAR(stick->direction().Length(), 1.0f, 1e-5);
    EXPECT_NEAR(stick->horizontal(), 0.6f, 1e-5);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.8f, 1e-5);

    Step();  // a stationary finger keeps its direction
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.8f, 1e-5);

    // The finger lifts outside the area, and the stick must still let go and set its axes back to
    // 0.
    Touch(2, TouchPhase::Ended, {600, 700});
    Step();
    EXPECT_FALSE(stick->touching());
    EXPECT_EQ(stick->fingerId(), -1);
    EXPECT_EQ(stick->direction(), Vec2(0, 0));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(JoystickTest, TouchOutsideTheAreaIsIgnoredAndDeadZoneApplies) {
    stick->deadZone = 0.3f;
    Touch(0, TouchPhase::Began, {700, 300});
    Step();
    // Only a touch that begins inside the area takes the stick. This one began at x 700, past the
    // edge at 500, so sliding onto the base does nothing.
    Touch(0, TouchPhase::Moved, {300, 300});
    Step();
    EXPECT_FALSE(stick->touching());
    Touch(0, TouchPhase::Ended, {300, 300});
    Step();

    Touch(1, TouchPhase::Began, {320, 300});
    Step();
    EXPECT_EQ(stick->direction(), Vec2(0, 0));  // 0.2 is inside the dead zone
    // 40 units give 0.4 and not a smaller number: beyond the dead zone the value is not rescaled
    // to start from 0.
    Touch(1, TouchPhase::Moved, {340, 300});
    Step();
    EXPECT_NEAR(stick->horizontal(), 0.4f, 1e-5);
}

TEST_F(JoystickTest, FloatingStickRecentresAtTheTouch) {
    stick->mode = JoystickMode::Floating;
    // Off the resting base but inside the area, which still decides whether a floating stick takes
    // the touch.
    Touch(0, TouchPhase::Began, {150, 450});
    Step();
    EXPECT_EQ(stick->direction(), Vec2(0, 0));
    EXPECT_NEAR(stick->baseCenter().x, Px({150, 450}).x, 1e-3);
    EXPECT_NEAR(stick->baseCenter().y, Px({150, 450}).y, 1e-3);
    // Measured from the new base: (375 - 450) / 100 = -0.75. From the resting base at (300, 300)
    // it would point up and to the left.
    Touch(0, TouchPhase::Moved, {150, 375});
    Step();
    EXPECT_NEAR(stick->vertical(), -0.75f, 1e-5);
    EXPECT_NEAR(stick->horizontal(), 0.0f, 1e-5);
    Touch(0, TouchPhase::Ended, {150, 375});
    Step();
    EXPECT_NEAR(stick->baseCenter().x, Px({300, 300}).x, 1e-3);  // back at rest
}

TEST_F(JoystickTest, TwoFingersDriveTwoSticksIndependently) {
    Joystick* right = Place<Joystick>({1620, 300}, {400, 400});
    // Axis names of its own keep the second stick from writing to the same axes as the first.
    right->horizontalAxisName = "AimX";
    right->verticalAxisName = "AimY";
    Touch(0, TouchPhase::Began, {300, 300});
    Touch(1, TouchPhase::Began, {1620, 300});
    Step();
    // Each finger moves 100 units, full deflection: one to the left, the other up.
    Touch(0, TouchPhase::Moved, {200, 300});
    Touch(1, TouchPhase::Moved, {1620, 400});
    Step();
    EXPECT_EQ(stick->fingerId(), 0);
    EXPECT_EQ(right->fingerId(), 1);
    EXPECT_NEAR(stick->horizontal(), -1.0f, 1e-5);
    EXPECT_NEAR(right->vertical(), 1.0f, 1e-5);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -1.0f, 1e-5);
    EXPECT_NEAR(Input::GetAxis("AimY"), 1.0f, 1e-5);

    // Lifting one finger leaves the other stick alone; a finger sliding onto a held stick
    // does not steal it.
    Touch(1, TouchPhase::Ended, {1620, 400});
    Step();
    // This finger starts inside the area of the stick that finger 0 holds. Had it taken over,
    // horizontal would be 0.5 and not -1.
    Touch(2, TouchPhase::Began, {350, 350});
    Step();
    EXPECT_EQ(right->direction(), Vec2(0, 0));
    EXPECT_EQ(stick->fingerId(), 0);
    EXPECT_NEAR(stick->horizontal(), -1.0f, 1e-5);
}

TEST_F(JoystickTest, KeysAndGamepadDriveItFromADesktop) {
    stick->keys = JoystickKeys::WASD;
    Joystick* right = Place<Joystick>({1620, 300}, {400, 400});
    right->keys = JoystickKeys::Arrows;
    right->gamepadIndex = 1;
    right->horizontalAxisName = right->verticalAxisName = "";

    // D and W together make (1, 1), whose length is about 1.41; scaled to length 1, each part is
    // the root of 0.5, about 0.707. The arrow key moves only the other stick.
    in.SimulateKey(Key::D, true);
    in.SimulateKey(Key::W, true);
    in.SimulateKey(Key::LeftArrow, true);
    Step();
    EXPECT_TRUE(stick->touching());
    EXPECT_NEAR(stick->horizontal(), std::sqrt(0.5f), 1e-5);  // diagonals keep length 1
    EXPECT_NEAR(Input::GetAxis("Vertical"), std::sqrt(0.5f), 1e-5);
    EXPECT_EQ(right->direction(), Vec2(-1, 0));
    in.SimulateKey(Key::D, false);
    in.SimulateKey(Key::W, false);
    in.SimulateKey(Key::LeftArrow, false);
    Step();
    EXPECT_FALSE(stick->touching());
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);

    // Pad 1 is the index set on the right stick above, so only that stick follows.
    in.SimulateGamepadStick(1, GamepadStick::Left, {0, 1});
    in.SimulateGamepadStick(0, GamepadStick::Left, {1, 0});  // nobody listens to pad 0
    Step();
    EXPECT_NEAR(right->vertical(), 1.0f, 1e-5);
    EXPECT_EQ(stick->direction(), Vec2(0, 0));

    // A finger wins over the keys.
    in.SimulateKey(Key::A, true);
    // The A key stays down throughout. It would give -1 on the horizontal axis, so the 0 below
    // shows that keys are not mixed into a finger's direction.
    Touch(0, TouchPhase::Began, {300, 300});
    Step();
    Touch(0, TouchPhase::Moved, {300, 250});
    Step();
    EXPECT_NEAR(stick->vertical(), -0.5f, 1e-5);
    EXPECT_NEAR(stick->horizontal(), 0, 1e-5);
}

// A stick that hides while devices steer: gone from the screen once keys or a pad move it, back
// at the next touch, and drawn as usual when it does not ask to hide.
TEST_F(JoystickTest, HidesWhileKeysOrAPadSteerAndReturnsOnATouch) {
    EXPECT_TRUE(stick->shown());
    stick->hideWhileDevicesSteer = true;
    stick->keys = JoystickKeys::WASD;
    // One frame of steering is enough to hide the stick; letting go of the key does not bring it
    // back.
    in.SimulateKey(Key::D, true);
    Step();
    in.SimulateKey(Key::D, false);
    Step();
    EXPECT_FALSE(stick->shown()) << "still hidden after the keys let go";
    // (900, 900) lies outside the stick's area, so the touch shows it again without taking hold of
    // it.
    Touch(0, TouchPhase::Began, {900, 900});  // anywhere: the player is back on the screen
    Step();
    EXPECT_TRUE(stick->shown());
    Touch(0, TouchPhase::Ended, {900, 900});
    in.SimulateGamepadStick(0, GamepadStick::Left, {1, 0});
    // The index is set after the pad's input but before the frame that reads both, so the pad
    // hides the stick in that step.
    stick->gamepadIndex = 0;
    Step();
    EXPECT_FALSE(stick->shown());
    // No frame runs before the check: shown() must follow the setting at once.
    stick->hideWhileDevicesSteer = false;
    EXPECT_TRUE(stick->shown());
}

TEST_F(JoystickTest, HoldKeyAndButtonKeepACentredStickTouched) {
    stick->keys = JoystickKeys::WASD;
    stick->holdKey = Key::LeftShift;
    stick->gamepadIndex = 0;
    stick->holdButton = GamepadButton::LeftShoulder;
    // The hold key stands for a finger resting on the stick. D steers while it is down, and
    // releasing D only centres the stick.
    in.SimulateKey(Key::LeftShift, true);
    in.SimulateKey(Key::D, true);
    Step();
    in.SimulateKey(Key::D, false);
    Step();
    EXPECT_TRUE(stick->touching());  // centred, the finger still resting
    EXPECT_EQ(stick->direction(), Vec2(0, 0));
    in.SimulateKey(Key::LeftShift, false);
    Step();
    EXPECT_FALSE(stick->touching());  // the finger lifted
    // The hold button alone is enough to start a touch, with no steering before it.
    in.SimulateGamepadButton(0, GamepadButton::LeftShoulder, true);
    Step();
    EXPECT_TRUE(stick->touching());
    in.SimulateGamepadButton(0, GamepadButton::LeftShoulder, false);
    Step();
    EXPECT_FALSE(stick->touching());
}

TEST_F(JoystickTest, DisabledStickStopsPublishing) {
    stick->keys = JoystickKeys::WASD;
    in.SimulateKey(Key::D, true);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    // The axis must be 0 at once, before the next frame, or others would go on reading the last
    // value. D is still down, so the step after it shows that the disabled stick does not publish
    // again.
    stick->gameObject()->SetActive(false);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

}  // namespace
}  // namespace sk
