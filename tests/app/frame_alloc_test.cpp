// Frames of a warmed-up scene allocate nothing on the heap: a per-frame allocation shows here as
// a count, whatever machine runs the test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "app/sandbox_scene.h"
#include "arena/bot.h"
#include "bench/alloc_counter.h"
#include "bench/scene_fixture.h"
#include "duel/duel_launch.h"
#include "platform/render/sprite.h"
#include "platform/scene/prefab.h"
#include "platform/services/tween_system.h"
#include "platform/storage/key_value_store.h"

namespace sk::app {
namespace {

uint64_t AllocationsOver(Engine& engine, int frames) {
    uint64_t before = bench::AllocationCount();
    engine.Run(frames, 1.0f / 60.0f);
    return bench::AllocationCount() - before;
}

TEST(FrameAllocations, NoneInTheSandboxOrInABattleOfStandingFighters) {
    {
        bench::SceneFixture sandbox(kSandboxScene, 1);
        sandbox.engine.Run(240, 1.0f / 60.0f);
        EXPECT_EQ(AllocationsOver(sandbox.engine, 240), 0u) << "sandbox";
    }
    bench::SceneFixture battle("1multiplayer5", 1);
    for (const auto& o : battle.engine.objects())
        if (auto* bot = o->GetComponent<arena::BOT>()) bot->SetEnabled(false);
    battle.engine.Run(240, 1.0f / 60.0f);  // past the countdown; the play-time counter saves at ten seconds
    EXPECT_EQ(AllocationsOver(battle.engine, 240), 0u) << "five-fighter battle";
}

// Over `frames` frames of play (frames that load a scene left out): how many allocate at all,
// and the most allocations one of them makes.
struct FrameCosts {
    int framesThatAllocate = 0;
    uint64_t most = 0;
    int roundStarts = 0, roundStartsThatAllocate = 0;  // first frames after a load (a duel's map is built there)
};
FrameCosts CostsOver(Engine& engine, int frames) {
    FrameCosts costs;
    bool afterLoad = false;
    for (int i = 0; i < frames; ++i) {
        const long loads = engine.sceneLoads();
        const uint64_t before = bench::AllocationCount();
        engine.Frame(1.0f / 60.0f);
        const uint64_t n = bench::AllocationCount() - before;
        const bool loaded = engine.sceneLoads() != loads;
        if (afterLoad && !loaded) {
            ++costs.roundStarts;
            costs.roundStartsThatAllocate += n != 0;
        }
        afterLoad = loaded;
        if (n == 0 || loaded) continue;
        ++costs.framesThatAllocate;
        costs.most = std::max(costs.most, n);
    }
    return costs;
}

// The fight itself: hits that spawn damage numbers and sparks, weapons picked up and thrown,
// bullets shot for the first time. Only one-off moments may still allocate a little (the end
// screen's texts, an effect or Box2D's pair list reaching a new peak): a cost
// per hit would show in dozens of frames, and an end screen or damage number built from nothing
// instead of in the memory kept at load in hundreds of allocations.
TEST(FrameAllocations, AlmostNoFrameOfAFightAllocates) {
    {
        bench::SceneFixture battle("1multiplayer5", 1, true);
        battle.engine.Run(600, 1.0f / 60.0f);
        const FrameCosts costs = CostsOver(battle.engine, 1200);  // the battle ends in these
        EXPECT_LE(costs.framesThatAllocate, 3) << "five-fighter battle, hero on autoplay";
        EXPECT_LE(costs.most, 50u) << "the end screen's frame";
    }
    // Round starts included: a new round's map is built in the memory the last round left.
    duel::SetDuelLaunch({.autoplay = true, .map = 12, .rounds = 100, .weaponLeft = 4, .weaponRight = 21});
    {
        bench::SceneFixture duel("DuelArena", 1);
        duel.engine.Run(600, 1.0f / 60.0f);
        EXPECT_EQ(CostsOver(duel.engine, 1200).framesThatAllocate, 0) << "duel of two computer fighters, gun against sniper rifle";
    }
    // The maps with props (parallax peaks, a block dropper and its crates, moving platforms,
    // trains, spinners, bumpers, vanishing blocks): each round builds its map again in the last
    // one's memory. A fight's own frames may still meet a new peak of Box2D's pair lists.
    for (int map : {0, 1, 9, 10, 11, 20, 25, 26}) {
        duel::SetDuelLaunch({.autoplay = true, .map = map, .rounds = 100, .weaponLeft = 4, .weaponRight = 21});
        bench::SceneFixture duel("DuelArena", 1);
        duel.engine.Run(600, 1.0f / 60.0f);
        const FrameCosts costs = CostsOver(duel.engine, 3000);
        EXPECT_GE(costs.roundStarts, 2) << "map " << map;
        EXPECT_EQ(costs.roundStartsThatAllocate, 0) << "map " << map;
    }
    // Maps drawn at random differ in size (props, bumpers, trains): only the round start that
    // builds a map bigger than any before it may take new memory, once.
    duel::SetDuelLaunch({.autoplay = true, .rounds = 100, .weaponLeft = 4, .weaponRight = 21});
    {
        bench::SceneFixture duel("DuelArena", 1);
        duel.engine.Run(600, 1.0f / 60.0f);
        EXPECT_LE(CostsOver(duel.engine, 1200).framesThatAllocate, 2) << "duel on maps drawn at random";
    }
    duel::SetDuelLaunch({});
}

// Copies of a pooled template spawned and destroyed every frame cost nothing once a few are kept.
TEST(FrameAllocations, NoneForPooledCopiesComingAndGoing) {
    Prefabs::Register("allocTestSpark", [] {
        GameObject* g = GameObject::Create("spark");
        GameObject::Create("tip", &g->transform());
        return g;
    });
    Prefabs::Pool("allocTestSpark", 4);
    Engine engine;
    auto churn = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            if (GameObject* g = Prefabs::Instantiate("allocTestSpark", {0, 0})) Object::Destroy(g, 0.05f);
            engine.Frame(1.0f / 60.0f);
        }
    };
    churn(30);
    const uint64_t before = bench::AllocationCount();
    churn(120);
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
}

// A pool filled at load serves a fight's first copies from its memory; the copies it keeps are
// no scene objects, and none of their hooks ran.
TEST(FrameAllocations, NoneForTheFirstCopiesOfAFilledPool) {
    static int awakened = 0;
    struct Counted final : Component {
        void Awake() override { ++awakened; }
    };
    Prefabs::Register("allocTestBurst", [] {
        GameObject* g = GameObject::Create("burst");
        g->AddComponent<Counted>();
        GameObject::Create("tip", &g->transform());
        return g;
    });
    Prefabs::Pool("allocTestBurst", 6);
    Engine engine;
    awakened = 0;
    Prefabs::FillPool("allocTestBurst");
    Prefabs::FillPool("allocTestBurst");  // already full: builds nothing more
    EXPECT_EQ(awakened, 0);
    EXPECT_TRUE(engine.objects().empty());
    const uint64_t before = bench::AllocationCount();
    for (int i = 0; i < 6; ++i) Object::Destroy(Prefabs::Instantiate("allocTestBurst", {0, 0}), 0.1f);
    engine.Run(30, 1.0f / 60.0f);
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_EQ(awakened, 6);
}

// Sprites made again once their like was dropped (a screen rebuilt in the memory of one built at
// load) take their memory from the dropped ones.
TEST(FrameAllocations, NoneForSpritesMadeAgainAfterTheirLikeWasDropped) {
    auto make = [] {
        std::vector<std::shared_ptr<Sprite>> sprites;
        sprites.reserve(8);
        sprites.push_back(Sprite::Polygon({{-1, 0}, {1, 0}, {0, 1}}));
        sprites.push_back(Sprite::Polygon({{-1, 0}, {1, 0}, {1, 1}, {0, 2}, {-1, 1}}));
        sprites.push_back(Sprite::RoundedBox(0.3f));
        sprites.push_back(Sprite::Circle());
        return sprites;
    };
    make();
    const uint64_t before = bench::AllocationCount();
    auto again = make();
    EXPECT_EQ(bench::AllocationCount() - before, 1u) << "only the test's own list";
    EXPECT_EQ(again.size(), 4u);
}

// The play-time counter saves a file profile every ten seconds of a fight; once SQLite has run
// the save a few times, a save takes nothing from the heap.
TEST(FrameAllocations, NoneForSavingAFileProfile) {
    char folder[] = "/tmp/skirmora-alloc-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    {
        KeyValueStore::OpenResult opened = KeyValueStore::Open(std::string(folder) + "/profile.db");
        ASSERT_EQ(opened.report.outcome, StoreOpenReport::Outcome::Created);
        KeyValueStore& store = opened.store;
        for (int i = 0; i < 10; ++i) store.SetInt("PlayTime", i);
        const uint64_t before = bench::AllocationCount();
        for (int i = 0; i < 50; ++i) store.SetInt("PlayTime", 100 + i);
        EXPECT_EQ(bench::AllocationCount() - before, 0u);
    }
    std::filesystem::remove_all(folder);
}

TEST(FrameAllocations, NoneForRunningTweens) {
    Engine engine;
    auto& tweens = engine.GetSystem<TweenSystem>();
    for (int i = 0; i < 8; ++i)
        tweens.Scale(GameObject::Create("pulse"), {.target = {1.2f, 1.2f}, .seconds = 0.4f, .loop = TweenLoop::PingPong});
    engine.Run(5, 1.0f / 60.0f);
    EXPECT_EQ(AllocationsOver(engine, 120), 0u);
}

}  // namespace
}  // namespace sk::app
