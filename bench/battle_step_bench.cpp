// The engine's fixed step of a five-fighter arena battle (five ragdolls with their weapons on
// their cords, the arena's scenery and every battle component) next to bare Box2D stepping a
// copy of the same world. With the bots' minds switched off, both worlds go through the same
// motions and the ratio is the engine's own cost: it must stay at or below 1.15. With the bots
// fighting, the engine's world moves and collides far more than the bare copy left standing
// still, and the bots' own thinking is added; that ratio is printed for information.
#include "arena/bot.h"
#include "bench/ratio_reporter.h"
#include "bench/scene_fixture.h"
#include "bench/step_comparison.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace {

constexpr const char* kScene = "1multiplayer5";

struct FiveFighterBattle : sk::bench::SceneFixture {
    explicit FiveFighterBattle(bool minds = true) : SceneFixture(kScene, 7) {
        if (!minds)
            for (const auto& o : engine.objects())
                if (auto* bot = o->GetComponent<sk::arena::BOT>()) bot->SetEnabled(false);
        engine.Run(180, 0.02f);  // past the countdown: weapons picked up, fighters standing
    }
};

// The fighters of the battle as they stood before bots had minds.
struct FiveStandingFighters : FiveFighterBattle {
    FiveStandingFighters() : FiveFighterBattle(false) {}
};

BENCHMARK(sk::bench::EngineSteps<FiveStandingFighters>)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(sk::bench::BareSteps<FiveStandingFighters>)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(sk::bench::EngineSteps<FiveFighterBattle>)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(sk::bench::BareSteps<FiveFighterBattle>)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    sk::log::SetConsoleLevel(sk::LogLevel::Warning);  // every fresh battle would announce its silent audio
    return sk::bench::RunAndPrintRatios(
        argc, argv,
        {{"sk::bench::EngineSteps<FiveStandingFighters>",
          "sk::bench::BareSteps<FiveStandingFighters>", 1.15},
         {"sk::bench::EngineSteps<FiveFighterBattle>",
          "sk::bench::BareSteps<FiveFighterBattle>", 0}});
}
