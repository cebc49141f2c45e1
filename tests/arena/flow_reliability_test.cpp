// A battle's end under a crashing machine: killed at every disk write of the level, the
// counters and the payout, the profile is the one before the battle or the one after, never a
// level without its payout.
#include <filesystem>

#include "arena/content/battle_screens.h"
#include "arena/main_config.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "tests/arena/flow_fixture.h"
#include "tests/support/kill_sweep.h"

namespace fs = std::filesystem;
using sk::test::KillSweepResult;
using sk::test::SweepKills;

namespace sk::arena::test {
namespace {

// Ends real battles on a profile in a temporary directory and lets the sweep cut the saving short
// at each write. Level, counters and payout have to reach the disk as one change for this to pass.
class BattleEndKills : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // mkdtemp writes the final name into its argument, so this has to be a writable array and
        // not a string literal.
        char tmpl[] = "/tmp/sk-battle-kills-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        // The sweep runs the same battle many times, so the console is kept to errors; TearDown
        // sets it back to Info.
        log::SetConsoleLevel(LogLevel::Error);
    }
    void TearDown() override {
        log::SetConsoleLevel(LogLevel::Info);
        fs::remove_all(dir);
        FlowTest::TearDown();
    }
    // The referee of a two-fighter battle of the given mode, built into the current engine.
    MainConfig* Battle(bool story, bool multiplayer) {
        RegisterBattleScreens();
        engine->BeginBuild();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 9;
        auto* c = GameObject::Create(MainConfig::kObjectName)->AddComponent<MainConfig>();
        c->StoryMode = story;
        c->multiplayerMode = multiplayer;
        for (const char* name : {"HERO", "Enemy1"}) {
            GameObject* root = GameObject::Create(name);
            // The referee is given the body, a child of the fighter's root, and not the root
            // itself.
            c->players.push_back(GameObject::Create("_BodyMain", &root->transform()));
        }
        engine->EndBuild();
        Step(1);
        return c;
    }
    std::string dir;
};

TEST_F(BattleEndKills, TheLevelCountersAndPayoutLandTogether) {
    struct Case {
        const char* name;
        bool story, multiplayer, win;
    } cases[] = {
        {"story victory", true, false, true},
        {"multiplayer victory", false, true, true},
        {"multiplayer defeat", false, true, false},
    };
    for (const Case& c : cases) {
        const std::string start = dir + "/" + c.name + ".db";
        {
            auto opened = KeyValueStore::Open(start);
            opened.store.SetString("StoryLevel", "7");
            opened.store.SetInt("gold", 1000);
            opened.store.SetInt("wins", 3);
            opened.store.SetInt("winCoef", 6);
        }
        MainConfig* battle = nullptr;
        KillSweepResult r = SweepKills(
            start, dir + "/profile.db",
            [&](KeyValueStore&) {
                if (c.win) battle->Victory();
                else battle->Defeat();
            },
            [&](KeyValueStore&) { battle = Battle(c.story, c.multiplayer); });
        std::string problems;
        for (const std::string& p : r.problems) problems += p + "\n";
        EXPECT_GT(r.killPoints, 3) << c.name;
        EXPECT_EQ(r.between + r.crashed + r.unreadable, 0) << c.name << "\n" << problems;
        EXPECT_NE(r.stateAfter.at("gold"), "int 1000") << c.name;  // it paid
        std::printf("[ kills    ] %s\n", sk::test::Figures(r, c.name).c_str());
    }
}

}  // namespace
}  // namespace sk::arena::test
