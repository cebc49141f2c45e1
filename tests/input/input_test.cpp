/*
 * Feeds simulated touches, mouse, keys, gamepad and focus changes to an engine's input system and
 * checks what the game reads back. Simulated events are queued and become visible when a frame
 * runs, so the tests alternate between simulating and stepping; published axes are the exception
 * and can be read at once. The static Input calls and the system's own methods give the same
 * state. Presses and releases last one frame, except for the variants meant for fixed steps, which
 * wait for the next such step.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace sk {
namespace {

class InputTest : public ::testing::Test {
protected:
    // The engine must be declared before the reference below, as members are initialised in order
    // and the reference is taken from it. Each test gets a fresh engine and so starts with no
    // input.
    Engine engine;
    InputSystem& in = engine.GetSystem<InputSystem>();
    void Step() { engine.Frame(1.0f / 60.0f); }
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    in.SimulateTouch(3, TouchPhase::Began, {100, 200});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The argument is an index into the current touches, not a finger id: finger 3 is found at 0.
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vec2(100, 200));
    EXPECT_EQ(t.deltaPosition, Vec2(0, 0));

    in.SimulateTouch(3, TouchPhase::Moved, {130, 190});
    Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // The delta is measured from the previous frame's position: 130 - 100 and 190 - 200.
    EXPECT_EQ(t.deltaPosition, Vec2(30, -10));

    // With no new event, a held finger turns Stationary: its position stays and its delta returns
    // to zero.
    Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, Vec2(0, 0));
    EXPECT_EQ(t.position, Vec2(130, 190));

    in.SimulateTouch(3, TouchPhase::Ended, {140, 190});
    Step();
    // A lifted finger stays in the list for one frame, so that polling code can see the Ended
    // phase, and is gone in the next.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(140, 190));

    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A finger shows one phase per frame. Both events arrive before the first step, so the release is
// held back a frame; otherwise a quick tap would hide its press or its release.
TEST_F(InputTest, TapWithinOneFrameIsSeenOverTwoFrames) {
    in.SimulateTouch(0, TouchPhase::Began, {10, 10});
    in.SimulateTouch(0, TouchPhase::Ended, {12, 10});
    Step();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    Step();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, ReleasedFingerCanComeBackNextFrame) {
    in.SimulateTouch(1, TouchPhase::Began, {10, 10});
    Step();
    // Lifted and put down again before the next frame: the new touch starts a frame later.
    in.SimulateTouch(1, TouchPhase::Ended, {10, 10});
    // The same finger id is still in use by the old touch, whose Ended must be shown first. The
    // new press keeps its own position, 50, 50, while it waits.
    in.SimulateTouch(1, TouchPhase::Began, {50, 50});
    Step();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    Step();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).position, Vec2(50, 50));
}

TEST_F(InputTest, MouseIsFingerZeroAndButtonEdgesLastOneFrame) {
    in.SimulatePointer({300, 400});
    Step();
    EXPECT_EQ(Input::mousePosition(), Vec2(300, 400));
    EXPECT_EQ(Input::touchCount(), 0);  // hovering is not a touch

    // The press carries no position, so the touch starts where the pointer last was.
    in.SimulateMouseButton(0, true);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(300, 400));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    in.SimulatePointer({320, 380});
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, -20));

    in.SimulateMouseButton(0, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
    // The pointer keeps its last position after the release, when there is no touch left to read
    // it from.
    EXPECT_EQ(Input::mousePosition(), Vec2(320, 380));
}

TEST_F(InputTest, SecondaryAndMiddleButtonsAreNotTouches) {
    in.SimulateMouseButton(1, true);
    Step();
    EXPECT_TRUE(in.GetMouseButtonDown(1));
    EXPECT_TRUE(in.GetMouseButton(1));
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_EQ(in.touchCount(), 0);
    Step();
    EXPECT_FALSE(in.GetMouseButtonDown(1));
    EXPECT_TRUE(in.GetMouseButton(1));
    // Two buttons change before the same step, and both edges show in it: events of different
    // buttons do not delay each other.
    in.SimulateMouseButton(1, false);
    in.SimulateMouseButton(2, true);
    Step();
    EXPECT_TRUE(in.GetMouseButtonUp(1));
    EXPECT_TRUE(in.GetMouseButton(2));
    // Out-of-range buttons read as up rather than failing.
    EXPECT_FALSE(in.GetMouseButton(5));
    EXPECT_FALSE(in.GetMouseButtonDown(-1));
}

TEST_F(InputTest, PrimaryTouchDrivesPointerUntilAllFingersLift) {
    in.SimulateTouch(4, TouchPhase::Began, {100, 100});
    Step();
    in.SimulateTouch(5, TouchPhase::Began, {900, 100});
    Step();
    // The finger that landed first owns the pointer and mouse button 0. A second one adds a touch
    // but neither moves the pointer nor presses the button.
    EXPECT_EQ(in.mousePosition(), Vec2(100, 100));  // the second finger is not the pointer
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    in.SimulateTouch(4, TouchPhase::Ended, {110, 100});
    Step();
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_EQ(in.mousePosition(), Vec2(110, 100));
    Step();
    EXPECT_FALSE(in.GetMouseButton(0));  // finger 5 is still down but was never primary
    in.SimulateTouch(5, TouchPhase::Ended, {900, 100});
    // The first step shows finger 5 as Ended and the second removes it. Only when no finger is
    // left can the next press become the primary one, even with the same id.
    Step();
    Step();
    in.SimulateTouch(5, TouchPhase::Began, {700, 300});
    Step();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.mousePosition(), Vec2(700, 300));
}

TEST_F(InputTest, KeysHaveOneFrameEdgesAndFeedTheTypedText) {
    in.SimulateKey(Key::W, true);
    in.SimulateText("hé");
    in.SimulateKey(Key::Backspace, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::W));
    // Text and Backspace share one string in the order they came, with Backspace as "\b". The
    // string covers a single frame, so it is empty after the next step although W is still held.
    EXPECT_EQ(Input::inputString(), "hé\b");
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_EQ(Input::inputString(), "");
    in.SimulateKey(Key::W, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::W));
    // None and Count are not real keys and simply read as up.
    EXPECT_FALSE(Input::GetKey(Key::None));
    EXPECT_FALSE(Input::GetKey(Key::Count));
}

TEST_F(InputTest, StepPressesWaitForTheNextFixedStepAfterQuietFrames) {
    engine.Run(5, 0.02f);  // nothing happens: these frames leave nothing behind
    in.SimulateKey(Key::Space, true);
    in.SimulateKey(Key::Space, false);  // a tap within one frame
    in.SimulateMouseButton(0, true);
    // Too short for a fixed step, this frame would lose the presses for step code if they lasted
    // one frame only. The tap's down and up are both kept, although the key is already released.
    engine.Frame(0.005f);  // no fixed step in this frame
    EXPECT_TRUE(in.GetKeyDownForStep(Key::Space));
    EXPECT_TRUE(in.GetKeyUpForStep(Key::Space));
    EXPECT_TRUE(in.GetMouseButtonDownForStep(0));
    engine.Frame(0.005f);  // a quiet frame, still no step
    EXPECT_TRUE(in.GetKeyDownForStep(Key::Space));
    EXPECT_TRUE(in.GetMouseButtonDownForStep(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    // Once a step has run, the presses are cleared, so no later step acts on them twice. The held
    // state of the mouse button is not an edge and stays.
    engine.Frame(0.02f);  // the step uses them up
    EXPECT_FALSE(in.GetKeyDownForStep(Key::Space));
    EXPECT_FALSE(in.GetKeyUpForStep(Key::Space));
    EXPECT_FALSE(in.GetMouseButtonDownForStep(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    in.SimulateMouseButton(0, false);
    engine.Run(3, 0.02f);
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, AxisIsTheStrongestPublishedValue) {
    // Only the addresses of these two matter: they identify who published a value, so that it can
    // be withdrawn later.
    int a = 0, b = 0;
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    in.PublishAxis(&a, "Horizontal", 0.25f);
    in.PublishAxis(&b, "Horizontal", -0.75f);
    in.PublishAxis(&b, "Vertical", 3.0f);
    // Strength is the size without the sign, so -0.75 beats 0.25, and the sign is kept in the
    // result.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.75f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);  // clamped
    // Takes back both axes of this publisher. Horizontal falls back to the other publisher's 0.25,
    // and Vertical, which has none left, reads 0.
    in.WithdrawAxes(&b);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.25f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_EQ(Input::GetAxis("Unknown"), 0);
}

TEST_F(InputTest, ScriptedGamepadHasDeadZoneEdgesAndUnplug) {
    EXPECT_FALSE(in.IsGamepadConnected(0));
    in.SimulateGamepadStick(1, GamepadStick::Left, {0.1f, 0.1f});
    in.SimulateGamepadButton(1, GamepadButton::A, true);
    Step();
    EXPECT_FALSE(in.IsGamepadConnected(0));
    EXPECT_TRUE(in.IsGamepadConnected(1));
    // The stick's length is about 0.14, which counts as rest. Pad 1 is connected through its
    // scripted events alone, while pad 0 stays absent.
    EXPECT_EQ(in.GetGamepadStick(1, GamepadStick::Left), Vec2(0, 0));  // inside the dead zone
    EXPECT_TRUE(in.GetGamepadButtonDown(1, GamepadButton::A));
    in.SimulateGamepadStick(1, GamepadStick::Left, {2, 0});
    Step();
    EXPECT_FALSE(in.GetGamepadButtonDown(1, GamepadButton::A));
    EXPECT_TRUE(in.GetGamepadButton(1, GamepadButton::A));
    EXPECT_NEAR(in.GetGamepadStick(1, GamepadStick::Left).x, 1.0f, 1e-6);
    in.SimulateGamepadStick(1, GamepadStick::Left, {0, -0.6f});
    Step();
    // Beyond the dead zone the range is stretched so that it starts from zero. The numbers fit a
    // dead zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5. A push of 2 was limited to 1 above.
    EXPECT_NEAR(in.GetGamepadStick(1, GamepadStick::Left).y, -0.5f, 1e-6);
    // Unplugging must also clear the stick and the held A button, since no release will ever
    // arrive for them.
    in.SimulateGamepadRemoved(1);
    Step();
    EXPECT_FALSE(in.IsGamepadConnected(1));
    EXPECT_EQ(in.GetGamepadStick(1, GamepadStick::Left), Vec2(0, 0));
    EXPECT_FALSE(in.GetGamepadButton(1, GamepadButton::A));
}

TEST_F(InputTest, FocusChangesReachListenersOnce) {
    std::vector<bool> seen;
    int id = in.AddFocusListener([&](bool f) { seen.push_back(f); });
    in.SimulateFocus(false);
    // Repeats the current state, so it is not reported. The last change comes after the listener's
    // removal, which leaves just one false and one true.
    in.SimulateFocus(false);
    Step();
    EXPECT_FALSE(Input::focused());
    in.SimulateFocus(true);
    Step();
    in.RemoveFocusListener(id);
    in.SimulateFocus(false);
    Step();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    in.SimulateTouch(2, TouchPhase::Began, {10, 10});
    in.SimulateKey(Key::D, true);
    in.SimulateMouseButton(1, true);
    Step();
    in.SimulateFocus(false);
    Step();
    ASSERT_EQ(in.touchCount(), 1);
    // The finger never sent a release, so the touch ends as Canceled, which lets game code tell it
    // from a real lift.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    // Finger 2 was the primary touch and held button 0, so that button gets its release too, like
    // the D key.
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_TRUE(in.GetKeyUp(Key::D));
    EXPECT_FALSE(in.GetKey(Key::D));
    EXPECT_FALSE(in.GetMouseButton(1));
    Step();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, BadQueriesFallBackSafely) {
    std::vector<std::string> lines;
    log::SetSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
    // There is no touch at index 2, so a default one comes back with a log line. The negative
    // finger id below is refused with the second line.
    Touch t = Input::GetTouch(2);
    in.SimulateTouch(-1, TouchPhase::Began, {0, 0});
    Step();
    // The sink captures a local vector by reference, so it must be removed before the test
    // returns.
    log::SetSink(nullptr);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(Input::screenSize(), Vec2(1280, 720));
}

}  // namespace
}  // namespace sk
