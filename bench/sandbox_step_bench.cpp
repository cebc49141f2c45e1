// The engine's fixed step of the sandbox (about forty bodies and thirty joints) next to bare
// Box2D stepping a copy of the same world. The engine's own cost must keep the ratio at or
// below 1.3. Sleeping is off in both worlds so that the bodies stay as busy as in a fight.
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

void BM_EngineFixedStep(benchmark::State& state) {
    Sandbox s;
    b2World& w = s.engine.GetSystem<sk::PhysicsWorld>().b2world();
    state.counters["bodies"] = w.GetBodyCount();
    state.counters["joints"] = w.GetJointCount();
    for (auto _ : state) s.engine.Frame(0.02f);  // exactly one physics step per frame
}

void BM_BareBox2DStep(benchmark::State& state) {
    Sandbox s;
    std::unique_ptr<b2World> bare = sk::bench::CloneWorld(s.engine.GetSystem<sk::PhysicsWorld>().b2world());
    state.counters["bodies"] = bare->GetBodyCount();
    state.counters["joints"] = bare->GetJointCount();
    for (auto _ : state) bare->Step(0.02f, 8, 3);
}

BENCHMARK(BM_EngineFixedStep)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return sk::bench::RunAndPrintRatio(argc, argv, "BM_EngineFixedStep", "BM_BareBox2DStep", 1.3);
}
