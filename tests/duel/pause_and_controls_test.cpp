// The duel's pause and its controls card: every way in stops the round's clock and its bodies,
// the card's ways out restore them, and each kind of duel shows its controls card once a profile.
#include <functional>

#include "duel/controls_card.h"
#include "duel/duel_pause.h"
#include "duel/round_clock.h"
#include "duel_fixture.h"
#include "platform/input/gamepad.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/text.h"
#include "platform/scene/time.h"

namespace sk::duel::test {
namespace {

// Opens arenas, feeds keys, gamepad Start and button clicks into them, and reads back the pause
// state, the round clock, the left fighter's head and the time scale. The helpers run a step after
// the input, so a test can check its effect straight away. A step is 0.02 seconds of duel time,
// which is what the clock figures rest on. The current DuelPause is looked up at each use, because
// opening another arena or leaving for the menu would leave a stored pointer stale.
class PauseTest : public DuelTest {
protected:
    void Press(const char* button) {
        GameObject* g = GameObject::Find(button);
        // A fatal assertion in a helper leaves only the helper: the test is marked failed, but its
        // body goes on to the next line.
        ASSERT_NE(g, nullptr) << button;
        g->GetComponent<Button>()->onClick.Invoke();
        Step();
    }
    // The key is released after the step without a further one, so the release is first seen in
    // whatever step the test runs next.
    void PressKey(sk::Key k) {
        Key(k, true);
        Step();
        Key(k, false);
    }
    void PressStart(int pad) {
        auto& in = engine->GetSystem<InputSystem>();
        in.SimulateGamepadButton(pad, GamepadButton::Start, true);
        Step();
        in.SimulateGamepadButton(pad, GamepadButton::Start, false);
    }
    static Vec2 Head() { return GameObject::Find("Tete")->transform().position(); }
    DuelPause* pause() { return DuelPause::Find(); }
};

TEST_F(PauseTest, EveryWayInStopsTheClockAndTheBodiesUntilResumed) {
    OpenArena(3);
    Step(80);  // past the start freeze: the fighters move
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Esc", [&] { PressKey(sk::Key::Escape); }},
        {"P", [&] { PressKey(sk::Key::P); }},
        {"pad 1 Start", [&] { PressStart(0); }},
        {"pad 2 Start", [&] { PressStart(1); }},
        {"II button", [&] { Press("pauseButton"); }},
    };
    for (const auto& [name, open] : ways) {
        open();
        ASSERT_TRUE(pause()->paused()) << name;
        EXPECT_TRUE(GameObject::Find("PauseCard")) << name;
        // Read once the card is open, then compared exactly after 120 steps: even one step of 0.02
        // seconds slipping through would show.
        const float clock = RoundClock::Seconds();
        const Vec2 head = Head();
        Step(120);
        EXPECT_EQ(RoundClock::Seconds(), clock) << name;
        EXPECT_EQ(Head(), head) << name;
        Press("b_resume");
        EXPECT_FALSE(pause()->paused()) << name;
        EXPECT_EQ(Time::timeScale(), 1) << name;
        Step(10);
        // Resuming took one step inside Press and ten more follow, so 11 steps of 0.02 seconds
        // make 0.22.
        EXPECT_NEAR(RoundClock::Seconds(), clock + 0.22f, 0.03f) << name;
    }
    // The pause keys close the card too.
    PressKey(sk::Key::P);
    // P opened the card just above and Escape closes it, so the closing key need not be the one
    // that opened it.
    PressKey(sk::Key::Escape);
    EXPECT_FALSE(pause()->paused());
}

// A time scale of 0 with no pause card means something else holds the time. Escape must then
// neither open the card nor set time running.
TEST_F(PauseTest, AnotherScreensStoppedTimeIsLeftAlone) {
    OpenArena(3);
    Step();
    Time::SetTimeScale(0);
    PressKey(sk::Key::Escape);
    EXPECT_FALSE(pause()->paused());
    EXPECT_EQ(Time::timeScale(), 0);
    Time::SetTimeScale(1);
}

// The menu button is a way out that skips resume, so it has to restore the time scale itself, or
// the menu would open with time stopped.
TEST_F(PauseTest, DuelMenuLeavesTheRoundWithTimeRunning) {
    OpenArena(3);
    Step(5);
    PressKey(sk::Key::Escape);
    Press("b_duelMenu");
    Step();
    EXPECT_EQ(engine->sceneName(), kMenuScene);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(PauseTest, EachKindOfDuelShowsItsControlsOnceAndThePauseCardAnyTime) {
    const DuelLaunch withCard{.controlsCard = true};
    OpenArena(3, withCard);
    Step(30);
    ASSERT_TRUE(pause()->controlsShown());
    EXPECT_EQ(pause()->controlsTitle->text, "CONTROLS: ONE PLAYER");
    EXPECT_EQ(RoundClock::Seconds(), 0);  // the round waits for the player
    Press("b_gotIt");
    EXPECT_FALSE(pause()->paused());
    EXPECT_TRUE(ControlsSeen(ControlsMode::OnePlayer));
    // The card is remembered by kind of duel: seeing the one player card must not use up the one
    // for two players.
    EXPECT_FALSE(ControlsSeen(ControlsMode::TwoPlayers));

    OpenArena(3, withCard);  // the next round: seen already
    Step();
    EXPECT_FALSE(pause()->controlsShown());
    // From the pause card, the card goes back to it.
    PressKey(sk::Key::Escape);
    Press("b_controls");
    EXPECT_TRUE(pause()->controlsShown());
    PressKey(sk::Key::Return);
    EXPECT_FALSE(pause()->controlsShown());
    EXPECT_TRUE(pause()->paused());
    EXPECT_TRUE(GameObject::Find("PauseCard"));
    // Resumed before the next arena opens, so the two player part does not begin from a paused
    // duel.
    Press("b_resume");

    // Set before the arena opens, since the card is chosen for the kind of duel being launched.
    BattleGameManager::instance->OnePlayer = false;
    OpenArena(3, withCard);
    Step();
    ASSERT_TRUE(pause()->controlsShown());
    EXPECT_EQ(pause()->controlsTitle->text, "CONTROLS: TWO PLAYERS");
    EXPECT_NE(pause()->controlsText->text.find("arrow keys"), std::string::npos);
}

}  // namespace
}  // namespace sk::duel::test
