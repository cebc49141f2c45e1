// The engine's fixed step of a five-fighter arena battle (five ragdolls with their weapons on
// their cords, the arena's scenery and every battle component) next to bare Box2D stepping a
// copy of the same world. The engine's own cost must keep the ratio at or below 1.3. Sleeping
// is off in both worlds so that the bodies stay as busy as in a fight, and every run starts
// both from the same fresh battle, past its countdown, and steps it the same number of times.
#include <box2d/box2d.h>

#include <memory>

#include "arena/content/battle_scenes.h"
#include "bench/box2d_clone.h"
#include "bench/ratio_reporter.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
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
        engine.GetSystem<sk::PhysicsWorld>().b2world().SetAllowSleeping(false);
        engine.Run(180, 0.02f);  // past the countdown: weapons picked up, fighters standing
    }
    ~FiveFighterBattle() { sk::PlayerProfile::Use(nullptr); }
};

constexpr int kSteps = 300;  // six seconds of play per measured iteration

void BM_EngineFixedStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<FiveFighterBattle>();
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
        auto s = std::make_unique<FiveFighterBattle>();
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
    sk::log::SetConsoleLevel(sk::LogLevel::Warning);  // every fresh battle would announce its silent audio
    return sk::bench::RunAndPrintRatio(argc, argv, "BM_EngineFixedStep", "BM_BareBox2DStep", 1.3);
}
