// The engine's fixed step of a five-fighter arena battle (five ragdolls with their weapons on
// their cords, the arena's scenery and every battle component) next to bare Box2D stepping a
// copy of the same world. The engine's own cost must keep the ratio at or below 1.3.
#include "arena/content/battle_scenes.h"
#include "bench/ratio_reporter.h"
#include "bench/step_comparison.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/key_value_store.h"
#include "profile/first_start.h"
#include "profile/player_profile.h"

namespace {

constexpr const char* kScene = "1multiplayer5";

struct FiveFighterBattle {
    sk::KeyValueStore profile;
    sk::Engine engine{sk::EngineConfig{7}};
    FiveFighterBattle() {
        sk::AudioSystem::SetHeadless(true);
        sk::PlayerProfile::Use(&profile);
        sk::RunFirstStart();
        sk::arena::RegisterBattleScenes();
        engine.LoadSceneNow(kScene);
        engine.Run(180, 0.02f);  // past the countdown: weapons picked up, fighters standing
    }
    ~FiveFighterBattle() { sk::PlayerProfile::Use(nullptr); }
};

BENCHMARK(sk::bench::EngineSteps<FiveFighterBattle>)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(sk::bench::BareSteps<FiveFighterBattle>)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    sk::log::SetConsoleLevel(sk::LogLevel::Warning);  // every fresh battle would announce its silent audio
    return sk::bench::RunAndPrintRatio(argc, argv, "sk::bench::EngineSteps", "sk::bench::BareSteps", 1.3);
}
