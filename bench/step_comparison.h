// The two halves of every step benchmark: a fresh scene stepped through the engine, and a copy of
// its Box2D world stepped alone under the same layer filter. Each measured iteration builds the
// scene anew (untimed) and steps it kStepsPerIteration times, so both worlds go through the same
// stretch of play instead of drifting into states of different cost.
// `Scene` is default-constructible and holds the running `engine`. The engine half also reports
// "per_box2d": its frames' time over the time Box2D's own step took within them, the engine's
// cost measured on one world, so free of any drift between the two.
#pragma once
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "bench/box2d_clone.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"

namespace sk::bench {

constexpr int kStepsPerIteration = 300;  // six seconds of play

// Judges the copy's fixtures by the engine's layer matrix, as the engine judges its own.
class EngineLayerFilter final : public b2ContactFilter {
public:
    explicit EngineLayerFilter(const PhysicsWorld& world) : world_(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world_.Filter(a, b); }

private:
    const PhysicsWorld& world_;
};

template <typename Scene>
void EngineSteps(benchmark::State& state) {
    double totalSeconds = 0, box2dSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        b2World& w = scene->engine.template GetSystem<PhysicsWorld>().b2world();
        w.SetAllowSleeping(false);  // as busy as in a fight
        state.counters["bodies"] = w.GetBodyCount();
        state.counters["joints"] = w.GetJointCount();
        double box2dBefore = scene->engine.template GetSystem<PhysicsWorld>().box2dSeconds();
        auto begin = std::chrono::steady_clock::now();
        state.ResumeTiming();
        for (int i = 0; i < kStepsPerIteration; ++i) scene->engine.Frame(0.02f);  // one physics step each
        state.PauseTiming();
        // The same frames split: all of it over the part Box2D's step took, free of any drift
        // between two worlds.
        totalSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        box2dSeconds += scene->engine.template GetSystem<PhysicsWorld>().box2dSeconds() - box2dBefore;
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["per_box2d"] = box2dSeconds > 0 ? totalSeconds / box2dSeconds : 0;
}

template <typename Scene>
void BareSteps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        PhysicsWorld& physics = scene->engine.template GetSystem<PhysicsWorld>();
        physics.b2world().SetAllowSleeping(false);
        EngineLayerFilter filter(physics);
        std::unique_ptr<b2World> bare = CloneWorld(physics.b2world(), &filter);
        state.counters["bodies"] = bare->GetBodyCount();
        state.counters["joints"] = bare->GetJointCount();
        state.ResumeTiming();
        for (int i = 0; i < kStepsPerIteration; ++i) bare->Step(0.02f, 8, 3);
        state.PauseTiming();
        bare.reset();
        scene.reset();
        state.ResumeTiming();
    }
}

}  // namespace sk::bench
