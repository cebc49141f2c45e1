// What a frame of the game costs beyond its physics, in the figures the engine is judged by:
//  - heap allocations per frame once a scene has warmed up (the sandbox, a five-fighter battle
//    with its bots, the same battle with the hero on autoplay, and a duel of two computer
//    fighters with shooting weapons): the aim is none. The frame with the most is named, as a
//    one-off (a fighter falling apart, the end screen) shows there;
//  - headless battle speed: game seconds per wall second of whole autoplay battles run by the
//    game's own loop, scene loading included, as `skirmora --headless --autoplay` runs them.
// Run it on one core (taskset -c N) for steady speeds. Exit status 0 whatever the figures.
// An argument keeps only the lines whose label contains it. Under callgrind with
// --collect-atstart=no only the counted frames are collected, so `callgrind_annotate --tree=caller`
// shows who calls malloc there.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_loop.h"
#include "app/scenes.h"
#include "app/sandbox_scene.h"
#include "bench/alloc_counter.h"
#include "bench/scene_fixture.h"
#include "duel/duel_launch.h"
#include "platform/core/log.h"
#include "platform/storage/key_value_store.h"
#include "profile/first_start.h"
#include "profile/player_profile.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 600;    // ten seconds: the fight is on, every pool and list has grown
constexpr int kCountedFrames = 1200;  // twenty seconds of play

// One case of the allocation count: a scene, with the hero on autoplay or not; a duel scene
// takes `duel` as its launch settings (weapons, computer on both sides).
struct AllocCase {
    const char* label;
    std::string scene;
    bool autoplay = false;
    sk::duel::DuelLaunch duel{};
};

void CountAllocations(const AllocCase& c) {
    sk::duel::SetDuelLaunch(c.duel);
    {
        sk::bench::SceneFixture run(c.scene, 1, c.autoplay);
        run.engine.Run(kWarmUpFrames, kFrame);
        uint64_t total = 0, most = 0;
        int framesWithAny = 0, mostAt = 0, loads = 0;
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < kCountedFrames; ++i) {
            const long scenesBefore = run.engine.sceneLoads();
            uint64_t before = sk::bench::AllocationCount();
            run.engine.Frame(kFrame);
            uint64_t n = sk::bench::AllocationCount() - before;
            // A frame that loads a scene (a duel round's reload) builds it: not a frame of play.
            if (run.engine.sceneLoads() != scenesBefore) {
                ++loads;
                continue;
            }
            total += n;
            framesWithAny += n > 0;
            if (n > most) {
                most = n;
                mostAt = kWarmUpFrames + i;
            }
        }
        CALLGRIND_TOGGLE_COLLECT;
        const int counted = kCountedFrames - loads;
        std::printf("  %-28s %8.2f per frame  (%llu in %d frames; %d frames allocated", c.label,
                    static_cast<double>(total) / counted, static_cast<unsigned long long>(total), counted, framesWithAny);
        if (most > 0) std::printf("; most: %llu in frame %d", static_cast<unsigned long long>(most), mostAt);
        if (loads > 0) std::printf("; %d frames that loaded a scene left out", loads);
        std::printf(")\n");
    }
    sk::duel::SetDuelLaunch({});
}

// The play-time counter saves the profile every ten seconds of a fight. The scenes above run on
// a profile kept in memory, so a file profile's save is counted here on its own.
void CountProfileWrites() {
    char folder[] = "/tmp/skirmora-bench-XXXXXX";
    if (!mkdtemp(folder)) return;
    {
        sk::KeyValueStore::OpenResult opened = sk::KeyValueStore::Open(std::string(folder) + "/profile.db");
        sk::KeyValueStore& store = opened.store;
        for (int i = 0; i < 20; ++i) store.SetInt("PlayTime", i);
        constexpr int kWrites = 100;
        const uint64_t before = sk::bench::AllocationCount();
        for (int i = 0; i < kWrites; ++i) store.SetInt("PlayTime", 100 + i);
        const uint64_t n = sk::bench::AllocationCount() - before;
        std::printf("  %-28s %8.2f per save   (%llu in %d saves of one value)\n", "profile save (file)",
                    static_cast<double>(n) / kWrites, static_cast<unsigned long long>(n), kWrites);
    }
    std::filesystem::remove_all(folder);
}

struct Speed {
    double gameSeconds = 0, wallSeconds = 0;
    double ratio() const { return wallSeconds > 0 ? gameSeconds / wallSeconds : 0; }
};

Speed RunBattle(const std::string& scene, uint64_t seed) {
    sk::KeyValueStore profile;
    sk::PlayerProfile::Use(&profile);
    sk::RunFirstStart();
    sk::app::RegisterScenes();  // as the game's main does: the line may run on its own
    sk::app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.scene = scene;
    auto begin = std::chrono::steady_clock::now();
    sk::app::LoopResult r = sk::app::RunGame(options, seed, scene);
    Speed s;
    s.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    s.gameSeconds = r.report.gameSeconds;
    sk::PlayerProfile::Use(nullptr);
    return s;
}

void BattleSpeed(const std::string& scene) {
    std::vector<double> ratios;
    double game = 0, wall = 0;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        Speed s = RunBattle(scene, seed);
        ratios.push_back(s.ratio());
        game += s.gameSeconds;
        wall += s.wallSeconds;
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("  %-28s %8.0f x real time, median of seeds 1-5  (range %.0f-%.0f; %.1f game s in %.3f wall s)\n",
                scene.c_str(), ratios[ratios.size() / 2], ratios.front(), ratios.back(), game, wall);
}

}  // namespace

int main(int argc, char** argv) {
    sk::log::SetConsoleLevel(sk::LogLevel::Warning);
    const std::string only = argc > 1 ? argv[1] : "";
    auto wanted = [&](const std::string& label) { return label.find(only) != std::string::npos; };
    std::printf("Heap allocations per frame after %d warm-up frames, over %d frames of 1/60 s (seed 1):\n",
                kWarmUpFrames, kCountedFrames);
    // The duel: the computer on both sides, a gun against a sniper rifle (shooting weapons).
    const sk::duel::DuelLaunch shooters{.autoplay = true, .rounds = 100, .weaponLeft = 4, .weaponRight = 21};
    const AllocCase cases[] = {
        {.label = "Sandbox", .scene = sk::app::kSandboxScene},
        {.label = "1multiplayer5 (bots)", .scene = "1multiplayer5"},
        {.label = "1multiplayer5 --autoplay", .scene = "1multiplayer5", .autoplay = true},
        {.label = "DuelArena (gun v sniper)", .scene = "DuelArena", .autoplay = true, .duel = shooters},
    };
    for (const AllocCase& c : cases)
        if (wanted(c.label)) CountAllocations(c);
    if (wanted("profile save (file)")) CountProfileWrites();
    std::printf("Headless autoplay battles, game seconds per wall second (the game's loop, loading included):\n");
    for (const char* scene : {"1multiplayer5", "1multiplayer1v1"})
        if (wanted(std::string("speed ") + scene)) BattleSpeed(scene);
    return 0;
}
