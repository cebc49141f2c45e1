// SDL events as the pump hands them over, on the default 1280x720 screen (no window needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/input_system.h"
#include "platform/scene/engine.h"

namespace sk {
namespace {

// Feeds hand-built SDL events into the input system and checks what game code then reads from it.
// An event goes in through Push, and the state is read after Step has run one engine frame, so
// events pushed between two steps are seen together. SDL counts y downwards and the input system
// upwards: on a screen 720 pixels high, a mouse y of 20 reads as 700.
class SdlEventsTest : public ::testing::Test {
protected:
    Engine engine;
    // Refers to a system inside engine, so engine has to stay declared above it: members are
    // initialised in declaration order.
    InputSystem& in = engine.GetSystem<InputSystem>();

    void Step() { engine.Frame(1.0f / 60.0f); }
    void Push(SDL_Event e) { in.HandleSdlEvent(e); }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

TEST_F(SdlEventsTest, FingersBecomeTouchesWithSmallIds) {
    Push(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 9002, 0.75f, 1.0f));
    Step();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);
    EXPECT_EQ(in.GetTouch(0).position, Vec2(320, 540));  // top-left normalised to bottom-left pixels
    EXPECT_EQ(in.GetTouch(1).position, Vec2(960, 0));
    // The first finger also acts as the left mouse button.
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    Push(Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.25f));
    Push(Finger(SDL_FINGERUP, 9002, 0.75f, 1.0f));
    Step();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(320, 0));
    // A lifted finger stays in the list for the frame in which it ends, so index 1 can still be
    // read here.
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Ended);
    Push(Finger(SDL_FINGERDOWN, 9003, 0.1f, 0.1f));
    Step();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);  // the freed id is reused
}

TEST_F(SdlEventsTest, MouseKeysAndWindowEvents) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 20;
    Push(move);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 20;
    Push(press);
    SDL_Event fake = press;  // SDL's copy of a touch as a mouse press: the touch already counts
    fake.button.which = SDL_TOUCH_MOUSEID;
    // The right button makes a miscount visible: if counted, it would set mouse button 1, which
    // the real left press cannot do.
    fake.button.button = SDL_BUTTON_RIGHT;
    Push(fake);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_A;
    Push(key);
    Step();
    EXPECT_EQ(in.mousePosition(), Vec2(100, 700));
    // The left mouse press counts as a touch with finger id 0.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_FALSE(in.GetMouseButton(1));
    EXPECT_TRUE(in.GetKeyDown(Key::A));

    // Starts true, so a false can only have come from the listener.
    bool lastFocus = true;
    in.AddFocusListener([&](bool f) { lastFocus = f; });
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Step();
    EXPECT_FALSE(lastFocus);
    EXPECT_FALSE(in.focused());
    EXPECT_TRUE(in.quitRequested());
}

}  // namespace
}  // namespace sk
