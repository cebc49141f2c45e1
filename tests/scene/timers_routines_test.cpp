/*
 * Checks delayed calls and coroutine routines on a component, driven by running engine frames of
 * fixed length. Invoke and InvokeRepeating find a handler by name and follow game time, while a
 * Routine suspends at co_await until its wait is over. The tests change the time scale, the active
 * state and the component's life to see which of them go on.
 */
#include <gtest/gtest.h>

#include "recorder.h"

namespace sk::test {
namespace {

class Clocked : public Component {
public:
    int ticks = 0, pings = 0;
    std::vector<std::string> steps;
    void Tick() { ++ticks; }
    void Ping() { ++pings; }
    const MessageTable* messages() const override {
        static const MessageTable t{{"Tick", &Clocked::Tick}, {"Ping", &Clocked::Ping}};
        return &t;
    }
    // Leaves one step after each kind of wait, so the length of steps tells how far the routine
    // has come.
    Routine Sequence() {
        steps.push_back("begin");
        co_await WaitSeconds(1.0f);
        steps.push_back("after 1s game");
        co_await WaitRealSeconds(0.5f);
        steps.push_back("after 0.5s real");
        co_await NextFrame();
        steps.push_back("next frame");
    }
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine StopsItself() {
        steps.push_back("once");
        // Called from inside the running routine. C++ does not allow destroying a coroutine that
        // is not suspended, so its frame has to last until the co_await below.
        StopAllRoutines();
        co_await NextFrame();
        steps.push_back("never");
    }
};

TEST(Timers, InvokeAndRepeatFollowGameTime) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<Clocked>();
    c->Invoke("Ping", 0.5f);
    c->InvokeRepeating("Tick", 0.1f, 0.2f);
    EXPECT_TRUE(c->IsInvoking("Tick"));
    engine.Run(25, 0.02f);  // 0.5 s: ticks at 0.1, 0.3, 0.5
    // Run covers 0.5 s in 25 frames, so the single call is due by the last of them and is not
    // repeated afterwards.
    EXPECT_EQ(c->pings, 1);
    EXPECT_EQ(c->ticks, 3);
    c->CancelInvoke("Tick");
    engine.Run(25, 0.02f);
    EXPECT_EQ(c->ticks, 3);
    EXPECT_EQ(c->pings, 1);
}

TEST(Timers, StandStillAtTimeScaleZeroWhileRealTimeRoutinesRun) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<Clocked>();
    c->Invoke("Ping", 0.1f);
    engine.SetTimeScale(0);
    c->StartRoutine(c->Sequence());
    engine.Run(300, 0.02f);  // six real seconds, no game time
    EXPECT_EQ(c->pings, 0);
    // The routine ran up to its first wait, which counts game time and therefore stands still.
    EXPECT_EQ(c->steps, (std::vector<std::string>{"begin"}));
    engine.SetTimeScale(1);
    // 51 frames of 0.02 s are 1.02 s, just past both the 0.1 s call and the 1 s wait.
    engine.Run(51, 0.02f);
    EXPECT_EQ(c->pings, 1);
    EXPECT_EQ(c->steps.size(), 2u);
    engine.SetTimeScale(0);  // the real-time wait goes on while frozen
    // 27 frames are 0.54 s of real time: enough for the 0.5 s wait and the one-frame wait after
    // it.
    engine.Run(27, 0.02f);
    EXPECT_EQ(c->steps.size(), 4u);
    EXPECT_EQ(c->steps.back(), "next frame");
}

TEST(Timers, EndWithTheComponentAndDeactivationStopsRoutines) {
    Engine engine;
    GameObject* g = GameObject::Create("c");
    auto* c = g->AddComponent<Clocked>();
    c->StartRoutine(c->Forever());
    engine.Run(3);
    EXPECT_EQ(c->ticks, 4);  // the first run happens at start
    g->SetActive(false);
    engine.Run(3);
    // Without the stop, three more frames would have made it 7.
    EXPECT_EQ(c->ticks, 4);
    g->SetActive(true);
    c->InvokeRepeating("Tick", 0, 0.02f);
    Object::Destroy(g);
    engine.Run(5);  // nothing runs against the destroyed component
    // The check is that the frames above run through; there is no value left to compare.
    SUCCEED();
}

TEST(Timers, RoutineThatStopsItselfFinishesSafely) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<Clocked>();
    c->StartRoutine(c->StopsItself());
    engine.Run(3);
    EXPECT_EQ(c->steps, (std::vector<std::string>{"once"}));
}

TEST(Timers, InvokeOfAMissingMethodLogsAndGoesOn) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<Clocked>();
    // The unknown name must not keep the callable below from running.
    c->Invoke("Missing", 0);
    c->Invoke([c] { c->Ping(); }, 0.05f);
    engine.Run(5, 0.02f);
    EXPECT_EQ(c->pings, 1);
}

}  // namespace
}  // namespace sk::test
