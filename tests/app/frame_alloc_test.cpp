// Frames of a warmed-up scene allocate nothing on the heap: a per-frame allocation shows here as
// a count, whatever machine runs the test.
#include <gtest/gtest.h>

#include "app/sandbox_scene.h"
#include "arena/bot.h"
#include "bench/alloc_counter.h"
#include "bench/scene_fixture.h"
#include "platform/services/tween_system.h"

namespace sk::app {
namespace {

uint64_t AllocationsOver(Engine& engine, int frames) {
    uint64_t before = bench::AllocationCount();
    engine.Run(frames, 1.0f / 60.0f);
    return bench::AllocationCount() - before;
}

TEST(FrameAllocations, NoneInTheSandboxOrInABattleOfStandingFighters) {
    {
        bench::SceneFixture sandbox(kSandboxScene, 1);
        sandbox.engine.Run(240, 1.0f / 60.0f);
        EXPECT_EQ(AllocationsOver(sandbox.engine, 240), 0u) << "sandbox";
    }
    bench::SceneFixture battle("1multiplayer5", 1);
    for (const auto& o : battle.engine.objects())
        if (auto* bot = o->GetComponent<arena::BOT>()) bot->SetEnabled(false);
    battle.engine.Run(240, 1.0f / 60.0f);  // past the countdown; the play-time counter saves at ten seconds
    EXPECT_EQ(AllocationsOver(battle.engine, 240), 0u) << "five-fighter battle";
}

TEST(FrameAllocations, NoneForRunningTweens) {
    Engine engine;
    auto& tweens = engine.GetSystem<TweenSystem>();
    for (int i = 0; i < 8; ++i)
        tweens.Scale(GameObject::Create("pulse"), {.target = {1.2f, 1.2f}, .seconds = 0.4f, .loop = TweenLoop::PingPong});
    engine.Run(5, 1.0f / 60.0f);
    EXPECT_EQ(AllocationsOver(engine, 120), 0u);
}

}  // namespace
}  // namespace sk::app
