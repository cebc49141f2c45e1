/*
 * Drives a ParticleSystem with fixed time steps and counts or inspects its particles. Most tests
 * take a silent system from MakeSystem, set the few fields they need, start it with Play or Emit
 * and let the engine run frames. Emit adds particles without Play, and ageing follows the engine's
 * scaled time.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

using namespace sk;

namespace {
ParticleSystem* MakeSystem() {
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    // With these off, particles come only from what the test itself sets up.
    ps->playOnAwake = false;
    ps->emissionRate = 0;
    ps->loop = false;
    return ps;
}
}  // namespace

TEST(ParticleSystem, BurstParticlesDieAfterTheirLifetime) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->bursts = {{0, 12}};
    ps->startLifetime = {0.5f, 0.5f};
    ps->duration = 0.2f;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
    // After 0.4 seconds the 0.2 second duration is over but the 0.5 second lifetimes are not. Two
    // more frames reach 0.6, clear of rounding at exactly 0.5.
    engine.Run(4, 0.1f);
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_FALSE(ps->isEmitting());
    engine.Run(2, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystem, EmitsAtItsRateForItsDurationAndLoops) {
    struct Case { bool loop; int expected; };
    for (const Case c : {Case{false, 20}, Case{true, 40}}) {
        Engine engine;
        ParticleSystem* ps = MakeSystem();
        ps->emissionRate = 20;
        ps->duration = 1;
        ps->loop = c.loop;
        // Long enough that nothing dies within the two seconds, so the count equals all that was
        // emitted: 20 + 3 once, 40 + 6 looping.
        ps->startLifetime = 100;
        ps->bursts = {{0.5f, 3}};  // once per cycle
        ps->Play();
        engine.Run(100, 0.02f);  // two seconds
        EXPECT_NEAR(ps->particleCount(), c.expected + (c.loop ? 6 : 3), 1) << (c.loop ? "looping" : "once");
    }
}

TEST(ParticleSystem, ParticlesOfMixedLifetimesDieEachInTurnAndTheRestKeepTheirOrder) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->startLifetime = {0.05f, 1.0f};
    ps->Emit(60);
    std::vector<float> lifetimes;
    for (const auto& p : ps->particles()) lifetimes.push_back(p.lifetime);
    float age = 0;
    for (int frame = 0; frame < 12; ++frame) {
        engine.Frame(0.1f);
        age += 0.1f;
        std::vector<float> alive;
        // Filtering the original list keeps its order, so the comparison below also fails if
        // survivors are swapped around. A particle whose age equals its lifetime counts as dead.
        for (float l : lifetimes)
            if (age < l) alive.push_back(l);
        std::vector<float> left;
        for (const auto& p : ps->particles()) left.push_back(p.lifetime);
        ASSERT_EQ(left, alive) << "after frame " << frame;
    }
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, EmittingAdvancesTheGameGeneratorByItsDraws) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->startSpeed = {1, 2};
    ps->startLifetime = {1, 2};
    ps->startSize = {0.1f, 0.2f};
    Random::SeedGlobal(7);
    // A copy of the generator, moved on by the 15 expected draws; both then have to give the same
    // next number.
    Random expected = Random::Global();
    ps->Emit(3);
    for (int i = 0; i < 3 * 5; ++i) expected.NextU64();  // angle, radius, speed, lifetime, size
    EXPECT_EQ(Random::Global().NextU64(), expected.NextU64());
}

TEST(ParticleSystem, CapStopClearAndPausedTime) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->maxParticles = 20;
    ps->startLifetime = 1;
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 20);
    ps->Emit(-3);
    EXPECT_EQ(ps->particleCount(), 20);
    Time::SetTimeScale(0);
    // Two seconds of frames would outlast the lifetime of 1 if the time scale were ignored.
    engine.Run(10, 0.2f);  // time stands still: nobody ages
    EXPECT_EQ(ps->particleCount(), 20);
    Time::SetTimeScale(1);
    ps->Play();
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystem, PlaysOnItsFirstFrameWhenAsked) {
    Engine engine;
    // Made without MakeSystem, which turns playOnAwake off. Playing waits for the first frame, so
    // fields set after AddComponent still count.
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    ps->bursts = {{0, 5}};
    ps->emissionRate = 0;
    EXPECT_FALSE(ps->isPlaying());
    engine.Run(1);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST(ParticleSystem, ParticlesFallWithGravity) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->startSpeed = 0;
    ps->radius = 0;
    ps->gravityModifier = 1;
    ps->startLifetime = 10;
    ps->Emit(1);
    ps->transform().SetPosition({3, 0});
    engine.Run(50, 0.02f);
    ASSERT_EQ(ps->particleCount(), 1);
    const auto& p = ps->particles()[0];
    EXPECT_NEAR(ps->PositionOf(p).x, 0, 1e-4f);  // emitted where the object was
    // One second of fall is 4.905 units; moving in steps of 0.02 can be off by about 0.1, hence
    // the wide tolerance.
    EXPECT_NEAR(ps->PositionOf(p).y, -0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(ps->VelocityOf(p).y, -9.81f, 0.05f);
}
