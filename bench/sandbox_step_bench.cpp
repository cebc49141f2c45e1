// The engine's fixed step of the sandbox (about forty bodies and thirty joints) next to bare
// Box2D stepping a copy of the same world. The engine's own cost must keep the ratio at or
// below 1.15 (CPU time).
#include "app/sandbox_scene.h"
#include "bench/ratio_reporter.h"
#include "bench/scene_fixture.h"
#include "bench/step_comparison.h"

namespace {

struct Sandbox : sk::bench::SceneFixture {
    Sandbox() : SceneFixture(sk::app::kSandboxScene, 7) {
        engine.Run(30, 0.02f);  // joints built, crates falling
    }
};

BENCHMARK(sk::bench::EngineSteps<Sandbox>)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(sk::bench::BareSteps<Sandbox>)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return sk::bench::RunAndPrintRatio(argc, argv, "sk::bench::EngineSteps", "sk::bench::BareSteps", 1.15);
}
