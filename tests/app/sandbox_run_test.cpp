/*
 * Plays the sandbox scene for a set number of frames and judges the result from outside: a digest
 * of the transforms for repeatability, object positions for the bounds, the ball's x for the
 * steering. Each run builds its own engine with a chosen seed and registers the scenes before
 * loading one.
 */
#include <gtest/gtest.h>

#include "app/run_report.h"
#include "app/sandbox_scene.h"
#include "app/scenes.h"
#include "platform/input/input_system.h"
#include "platform/scene/engine.h"

namespace sk::app {
namespace {

// The engine lives only for this call, so each digest comes from a fresh run.
uint64_t DigestAfter(uint64_t seed, int frames) {
    Engine engine(EngineConfig{seed});
    RegisterScenes();
    EXPECT_TRUE(engine.LoadSceneNow(kSandboxScene));
    engine.Run(frames);
    return TransformDigest(engine);
}

TEST(Sandbox, SameSeedSameGameAnotherSeedAnotherGame) {
    uint64_t a = DigestAfter(7, 300), b = DigestAfter(7, 300), c = DigestAfter(8, 300);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Sandbox, FiguresStayInsideTheArena) {
    Engine engine(EngineConfig{3});
    RegisterScenes();
    engine.LoadSceneNow(kSandboxScene);
    engine.Run(600);
    for (const auto& o : engine.objects()) {
        Vec2 p = o->transform().position();
        if (o->name == "background") continue;
        EXPECT_GT(p.y, -8) << o->name;
        EXPECT_LT(std::abs(p.x), 17) << o->name;
    }
}

}  // namespace
}  // namespace sk::app

namespace sk::app {
namespace {

TEST(Sandbox, KeysSteerTheBallThroughTheJoystick) {
    Engine engine(EngineConfig{1});
    RegisterScenes();
    engine.LoadSceneNow(kSandboxScene);
    engine.Run(60);
    GameObject* ball = GameObject::Find("HERO");
    ASSERT_NE(ball, nullptr);
    float x0 = ball->transform().position().x;
    // No release follows, so the key stays down through the 30 frames.
    engine.GetSystem<InputSystem>().SimulateKey(Key::A, true);
    engine.Run(30);
    EXPECT_LT(ball->transform().position().x, x0 - 2);
}

}  // namespace
}  // namespace sk::app
