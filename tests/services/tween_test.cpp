// Scale tweens over whole frames of an engine, as the game steps them.
#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/services/tween_system.h"

namespace sk {
namespace {

// One frame at 60 per second, which turns the frame counts below into seconds: 25 frames are about
// 0.42 s and 31 are about 0.52 s, one frame more than a tween of half a second needs.
constexpr float kFrame = 1.0f / 60;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InOutSine, Ease::OutBack, Ease::OutBounce}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5);
        EXPECT_NEAR(Evaluate(e, 2), 1, 1e-5) << "progress is clamped";
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "the pop-in overshoots before it settles";
}

TEST(TweenProgress, LoopTypesAndDelay) {
    struct Case {
        TweenLoop loop;
        float elapsed, expected;
    } cases[] = {
        {TweenLoop::None, 0.4f, 0},        {TweenLoop::None, 1.0f, 0.5f},     {TweenLoop::None, 9, 1},
        {TweenLoop::Restart, 2.75f, 0.25f}, {TweenLoop::Restart, 3.9f, 0.4f},  {TweenLoop::PingPong, 1.5f, 1},
        {TweenLoop::PingPong, 2.0f, 0.5f},  {TweenLoop::PingPong, 2.75f, 0.25f}, {TweenLoop::PingPong, 3.9f, 0.6f},
    };
    // The delay comes off first, then the loop type folds what is left into 0 to 1. At 3.9 s that
    // leaves 3.4 s of a one-second tween: Restart keeps the fraction, 0.4, while PingPong is on
    // its fourth leg, which runs backwards, and gives 1 - 0.4 = 0.6.
    for (const Case& c : cases) {
        ScaleTweenDef def{.seconds = 1, .delay = 0.5f, .loop = c.loop};
        EXPECT_NEAR(TweenSystem::Progress(def, c.elapsed), c.expected, 1e-5)
            << "loop " << static_cast<int>(c.loop) << " at " << c.elapsed << " s";
    }
}

class Tweens : public ::testing::Test {
protected:
    Engine engine;
    // Members are built from top to bottom, so engine has to stay above the reference taken from
    // it.
    TweenSystem& tweens = engine.GetSystem<TweenSystem>();
    GameObject* box = GameObject::Create("box");
};

TEST_F(Tweens, ScaleToWaitsOutItsDelayThenEndsExactlyOnTheTarget) {
    TweenId id = tweens.Scale(box, {.target = {3, 2}, .seconds = 1, .delay = 0.5f});
    engine.Run(25, kFrame);
    EXPECT_EQ(box->transform().localScale(), Vec2(1, 1)) << "still in its delay";
    // Frame 60 is at 1 s, which is 0.5 s into the tween, so x is half way from 1 to 3. A linear x
    // moves about 0.033 a frame, which the tolerance of 0.05 covers.
    engine.Run(35, kFrame);
    EXPECT_NEAR(box->transform().localScale().x, 2, 0.05f) << "half way";
    // 91 frames are about 1.52 s, just past the 1.5 s of delay and tween, so the exact comparison
    // sees the final value.
    engine.Run(31, kFrame);
    EXPECT_EQ(box->transform().localScale(), Vec2(3, 2));
    EXPECT_FALSE(tweens.Running(id));
}

TEST_F(Tweens, ScaleFromJumpsToTheTargetAndComesBackToItsSize) {
    box->transform().SetLocalScale({2, 2});
    tweens.Scale(box, {.target = {0.1f, 0.1f}, .from = true, .seconds = 0.5f, .ease = Ease::OutBack});
    EXPECT_EQ(box->transform().localScale(), Vec2(0.1f, 0.1f)) << "no frame at full size first";
    engine.Run(31, kFrame);
    EXPECT_EQ(box->transform().localScale(), Vec2(2, 2));
}

TEST_F(Tweens, RealTimeByDefaultSoFrozenScreensStillAnimate) {
    Time::SetTimeScale(0);
    GameObject* slow = GameObject::Create("slow");
    tweens.Scale(box, {.target = {2, 2}, .seconds = 0.5f});
    tweens.Scale(slow, {.target = {2, 2}, .seconds = 0.5f, .gameTime = true});
    engine.Run(31, kFrame);
    EXPECT_EQ(box->transform().localScale(), Vec2(2, 2));
    EXPECT_EQ(slow->transform().localScale(), Vec2(1, 1)) << "game seconds stand still";
    // The scale is set through a static call, so it goes back to 1 for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(Tweens, CancelStopsWhereItIsAndANewTweenReplacesTheRunningOne) {
    // A looping tween does not finish by itself, so it must be the second Scale call on the same
    // object that ends it.
    TweenId first = tweens.Scale(box, {.target = {3, 3}, .seconds = 1, .loop = TweenLoop::PingPong});
    engine.Run(31, kFrame);
    TweenId second = tweens.Scale(box, {.target = {5, 5}, .seconds = 1, .loop = TweenLoop::Restart});
    EXPECT_FALSE(tweens.Running(first));
    EXPECT_EQ(tweens.runningCount(), 1u);
    engine.Run(20, kFrame);
    const Vec2 reached = box->transform().localScale();
    tweens.Cancel(second);
    engine.Run(20, kFrame);
    EXPECT_EQ(box->transform().localScale(), reached);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(Tweens, AGoneObjectEndsItsTween) {
    tweens.Scale(GameObject::Create("pulse"), {.target = {1.2f, 1.2f}, .seconds = 0.4f, .loop = TweenLoop::PingPong});
    tweens.Scale(box, {.target = {2, 2}, .seconds = 1, .loop = TweenLoop::Restart});
    // The looping pulse tween keeps going, so a count of 1 means that only the tween of the
    // destroyed box was dropped.
    GameObject::Destroy(box);
    engine.Run(2, kFrame);
    EXPECT_EQ(tweens.runningCount(), 1u);
}

}  // namespace
}  // namespace sk
