// The engine's fixed step of the sandbox (about forty bodies and thirty joints) next to bare
// Box2D stepping a copy of the same world. The engine's own cost must keep the ratio at or
// below 1.3. Sleeping is off in both worlds so that the bodies stay as busy as in a fight, and
// every run starts both from the same fresh scene and steps it the same number of times, so that
// the two worlds do not drift into states of different cost.
#include <box2d/box2d.h>

#include <memory>

#include "app/sandbox_scene.h"
#include "app/scenes.h"
#include "bench/box2d_clone.h"
#include "bench/ratio_reporter.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"

namespace {

struct Sandbox {
    sk::Engine engine{sk::EngineConfig{7}};
    Sandbox() {
        sk::app::RegisterScenes();
        engine.LoadSceneNow(sk::app::kSandboxScene);
        engine.GetSystem<sk::PhysicsWorld>().b2world().SetAllowSleeping(false);
        engine.Run(30, 0.02f);  // joints built, crates falling
    }
};

constexpr int kSteps = 300;  // six seconds of play per measured iteration

void BM_EngineFixedStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Sandbox>();
        b2World& w = s->engine.GetSystem<sk::PhysicsWorld>().b2world();
        state.counters["bodies"] = w.GetBodyCount();
        state.counters["joints"] = w.GetJointCount();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) s->engine.Frame(0.02f);  // exactly one physics step per frame
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}

void BM_BareBox2DStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Sandbox>();
        std::unique_ptr<b2World> bare = sk::bench::CloneWorld(s->engine.GetSystem<sk::PhysicsWorld>().b2world());
        state.counters["bodies"] = bare->GetBodyCount();
        state.counters["joints"] = bare->GetJointCount();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) bare->Step(0.02f, 8, 3);
        state.PauseTiming();
        bare.reset();
        s.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_EngineFixedStep)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return sk::bench::RunAndPrintRatio(argc, argv, "BM_EngineFixedStep", "BM_BareBox2DStep", 1.3);
}
