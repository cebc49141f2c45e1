/*
 * Checks how MainConfig referees a battle: when it ends the fight, what it writes to the profile,
 * which scene comes next and which taps it answers. No combat takes place: Battle builds the
 * referee with bare bodies, a Step lets it set itself up, and the test then raises deathNum or
 * calls Victory or Defeat in place of a fight. Results are read back from PlayerProfile, whose
 * in-memory store is replaced by Restart, so looped cases write their starting values after
 * Restart and before Battle.
 */
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "arena/arena_layers.h"
#include "arena/content/battle_screens.h"
#include "arena/main_config.h"
#include "arena/button_click_effect.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/time.h"
#include "platform/scene/scene_registry.h"
#include "tests/arena/flow_fixture.h"

namespace sk::arena::test {
namespace {

// A battle with bare bodies for fighters: enough for the referee's bookkeeping.
class Referee : public FlowTest {
protected:
    // Restart calls this override too, so each case gets its screens and camera back. The base
    // SetUp has to come first, since it clears the prefab list and creates the engine that the
    // camera lives in. The bodies are cleared because they point into the previous engine's scene.
    void SetUp() override {
        FlowTest::SetUp();
        bodies.clear();
        RegisterBattleScreens();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 9;
    }
    // The mode flags and the fighter list are filled in before EndBuild, so they are in place when
    // the first frame runs. Index 0 is the hero in both bodies and players, and what the list
    // holds is the "_BodyMain" child, not the named root.
    MainConfig* Battle(int fighters, bool story = false, bool multiplayer = false, bool survival = false) {
        engine->BeginBuild();
        auto* c = GameObject::Create(MainConfig::kObjectName)->AddComponent<MainConfig>();
        c->StoryMode = story;
        c->multiplayerMode = multiplayer;
        c->survival = survival;
        for (int i = 0; i < fighters; ++i) {
            GameObject* root = GameObject::Create(i == 0 ? "HERO" : "Enemy" + std::to_string(i));
            bodies.push_back(GameObject::Create("_BodyMain", &root->transform()));
            c->players.push_back(bodies.back());
        }
        engine->EndBuild();
        return c;
    }
    std::vector<GameObject*> bodies;
};

TEST_F(Referee, DeathForWinZeroWaitsForEveryOpponent) {
    MainConfig* c = Battle(3);
    Step(1);
    // Battle never sets deathForWin; the first frame derives it as the fighters without the hero,
    // 3 - 1 = 2.
    EXPECT_EQ(c->deathForWin, 2);
    c->deathNum = 1;
    // Two frames with one of the two deaths reached show that the battle stays open rather than
    // ending late.
    Step(2);
    EXPECT_FALSE(c->gameEnd);
    c->deathNum = 2;
    Step(1);
    ASSERT_TRUE(c->gameEnd);
    ASSERT_TRUE(c->victoryPanel);
    EXPECT_EQ(c->victoryPanel->name, "victoryMainPrefab");
    EXPECT_EQ(c->victoryPanel->transform().parent(), &Camera::main()->gameObject()->transform());
    EXPECT_EQ(PlayerProfile::GetInt("lastWin"), 1);
}

// Up to level 17 the next scene is the one named after the new level, so 5 leads to 6. Once the
// new level is 18 or more the scene is drawn from 18 to 22, whatever the exact level: both 17 and
// 21 lead into that range.
TEST_F(Referee, StoryVictoryRaisesTheLevelAndNextLevelLoadsTheRightScene) {
    // Declared outside the loops so that it gathers scenes across every Restart.
    std::set<std::string> loaded;
    struct Case {
        const char* level;
        const char* stored;
        int lo, hi;  // the scene loaded next, as a level number range
    } cases[] = {{"5", "6", 6, 6}, {"16", "17", 17, 17}, {"17", "18", 18, 22}, {"21", "22", 18, 22}};
    for (const Case& k : cases) {
        for (uint64_t s = 1; s <= 8; ++s) {
            Restart();
            // Restart clears the scene registry, so the scenes are registered anew for each run,
            // under their level numbers as names.
            for (int n = 1; n <= 24; ++n) SceneRegistry::Register(std::to_string(n), 100 + n, [] {});
            Random::SeedGlobal(s);
            PlayerProfile::SetString("StoryLevel", k.level);
            MainConfig* c = Battle(2, /*story=*/true);
            Step(1);
            c->deathNum = 1;
            Step(1);
            ASSERT_TRUE(c->gameEnd);
            EXPECT_EQ(PlayerProfile::GetString("StoryLevel"), k.stored);
            EXPECT_GT(PlayerProfile::GetInt("gold"), 0);  // paid at once
            StepSeconds(1.5f);                            // the buttons pop in
            GameObject* next = GameObject::Find("b_nextLevel");
            ASSERT_NE(next, nullptr);
            // Taken before the tap, because the tap shifts the panel 9999 to the side while the
            // countdown runs.
            Vec2 before = c->victoryPanel->transform().localPosition();
            Tap(next);
            EXPECT_FLOAT_EQ(c->victoryPanel->transform().localPosition().x, before.x + 9999);
            EXPECT_EQ(engine->sceneName(), "");           // the countdown runs 1.6 s first
            StepSeconds(1.7f);
            int scene = std::stoi(engine->sceneName());
            EXPECT_GE(scene, k.lo) << k.level;
            EXPECT_LE(scene, k.hi) << k.level;
            loaded.insert(engine->sceneName());
        }
    }
    // The two cases that draw at random give 16 runs over 8 seeds, and together they must hit all
    // five scenes.
    for (int n = 18; n <= 22; ++n) EXPECT_TRUE(loaded.count(std::to_string(n))) << "never loaded " << n;
}

// A win adds one and a defeat takes one away, held within 0 and 15: 14 becomes 15 and 15 stays, 1
// becomes 0 and 0 stays.
TEST_F(Referee, MultiplayerResultsMoveWinCoefWithinItsBounds) {
    struct Case {
        bool win;
        int before, after;
    } cases[] = {{true, 15, 15}, {true, 14, 15}, {true, 6, 7}, {false, 0, 0}, {false, 1, 0}, {false, 6, 5}};
    for (const Case& k : cases) {
        Restart();
        PlayerProfile::SetInt("winCoef", k.before);
        PlayerProfile::SetInt("rank", 99);
        MainConfig* c = Battle(2, false, /*multiplayer=*/true);
        Step(1);
        if (k.win) c->Victory();
        else c->Defeat();
        EXPECT_EQ(PlayerProfile::GetInt("winCoef"), k.after) << k.win << " at " << k.before;
        EXPECT_EQ(PlayerProfile::GetInt(k.win ? "wins" : "lose"), 1);
        // Subtracting the starting 99 leaves the change made by this battle: 9 to 21 for a win,
        // nothing for a defeat.
        int rank = PlayerProfile::GetInt("rank") - 99;
        if (k.win) {
            EXPECT_GE(rank, 9);
            EXPECT_LE(rank, 21);
        } else {
            EXPECT_EQ(rank, 0);
        }
        EXPECT_GE(PlayerProfile::GetInt("gold"), k.win ? 400 : 270);
    }
}

// Stored values at the 32-bit limits (a damaged or edited profile) feed the counters and the
// payout formulas: nothing wraps to the other sign, and every amount paid stays within its range.
TEST_F(Referee, StoredValuesAtTheLimitsNeverWrap) {
    struct Case {
        const char* name;
        bool story, multiplayer, win;
        const char* level;
        int32_t counters;  // "wins", "lose", "rank", "gold" and "iron" before the battle
    } cases[] = {
        {"story victory at the top level", true, false, true, "2147483647", INT32_MAX - 3},
        {"story victory at the lowest level", true, false, true, "-2147483648", 0},
        {"story defeat at the top level", true, false, false, "2147483647", INT32_MAX},
        {"story defeat at the lowest level", true, false, false, "-2147483648", 0},
        {"multiplayer victory at the limits", false, true, true, "1", INT32_MAX - 5},
        {"multiplayer defeat at the limits", false, true, false, "1", INT32_MAX},
    };
    for (const Case& k : cases) {
        Restart();
        PlayerProfile::SetString("StoryLevel", k.level);
        for (const char* key : {"wins", "lose", "rank", "gold", "iron"}) PlayerProfile::SetInt(key, k.counters);
        MainConfig* c = Battle(2, k.story, k.multiplayer);
        Step(1);
        if (k.win) c->Victory();
        else c->Defeat();
        // A sum that wrapped would come out negative and fall below its starting value. Where the
        // start is INT32_MAX no larger value exists, so the check then demands that the counter
        // stays exactly there.
        for (const char* key : {"wins", "lose", "rank", "gold", "iron"})
            EXPECT_GE(PlayerProfile::GetInt(key), k.counters) << k.name << ": " << key;
        const int32_t level = PlayerProfile::StoryLevel();
        // The stored level must keep the sign it had as text: raising 2147483647 by one must not
        // turn it negative, and the lowest level must not jump to a positive one.
        EXPECT_EQ(level >= 0, k.level[0] != '-') << k.name << ": level " << level;
    }
}

TEST_F(Referee, SurvivalKeepsTheBestRunAndShowsTheKills) {
    struct Case {
        int best, kills, after;
    } cases[] = {{9, 7, 9}, {5, 7, 7}, {7, 7, 7}};
    for (const Case& k : cases) {
        Restart();
        PlayerProfile::SetInt("SurvDeath", k.best);
        engine->BeginBuild();
        // The placeholder text makes sure that a matching number later on was written by the
        // referee.
        GameObject::Create("t_death")->AddComponent<TextMesh>()->text = "-";
        engine->EndBuild();
        MainConfig* c = Battle(1, false, false, /*survival=*/true);
        // A target this high keeps the 7 kills from ending the run as a victory, so the test can
        // end it with Defeat.
        c->deathForWin = 100000;
        Step(1);
        c->deathNum = k.kills;
        Step(1);
        EXPECT_EQ(GameObject::Find("t_death")->GetComponent<TextMesh>()->text, std::to_string(k.kills));
        c->Defeat();
        EXPECT_EQ(PlayerProfile::GetInt("SurvDeath"), k.after);
        EXPECT_EQ(PlayerProfile::GetInt("lastWin"), 0);
        // The least payout grows with the kills: 7 of them give (200 * 7 + 500) / 2 = 950.
        EXPECT_GE(PlayerProfile::GetInt("gold"), (200 * k.kills + 500) / 2);
    }
}

TEST_F(Referee, OnlyObjectsTaggedButtonAnswerTaps) {
    MainConfig* c = Battle(2);
    GameObject* pause = GameObject::Create("pauseMenu");
    pause->transform().SetPosition({0, 999});
    // Scenery under the button must not swallow the tap.
    GameObject* floor = GameObject::Create("floor");
    floor->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {80, 80}});
    GameObject* play = GameObject::Create("b_play");
    play->SetLayer(layers::kButtons);
    play->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {4, 2}, .isTrigger = true});
    Step(1);
    c->PauseStart();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(pause->transform().parent(), &Camera::main()->gameObject()->transform());
    // Tap aims through the main camera, so the button is placed inside its view, 3 below the
    // centre.
    play->transform().SetPosition(Camera::main()->transform().position() + Vec2{0, -3});

    Tap(play);  // untagged: nothing
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(play->GetComponent<ButtonClickEffect>(), nullptr);

    // The tag is the only thing changed between the two taps, so it alone decides whether the
    // button answers. The second tap also shows that input still works at time scale 0.
    play->tag = "Button";
    Tap(play);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(pause->transform().localPosition(), Vec2(0, 999));
    EXPECT_NE(play->GetComponent<ButtonClickEffect>(), nullptr);
}

// A destroyed fighter's entry is filled with the hero's body instead of being removed, so the list
// keeps its length and the other fighters keep their indexes.
TEST_F(Referee, TheFighterListRepairsItselfWithTheHero) {
    MainConfig* c = Battle(3);
    Step(1);
    Object::Destroy(bodies[2]);
    Step(1);
    EXPECT_EQ(c->players[2].get(), bodies[0]);
    EXPECT_EQ(c->players[1].get(), bodies[1]);
    // Without a hero nothing is replaced.
    Object::Destroy(bodies[0]);
    Object::Destroy(bodies[1]);
    // With the hero gone as well there is nothing to fill in, and the destroyed opponent's entry
    // stays empty.
    Step(1);
    EXPECT_FALSE(c->players[1]);
}

TEST_F(Referee, ADeathAfterTheVictoryChangesNothing) {
    MainConfig* c = Battle(2, /*story=*/true);
    Step(1);
    c->deathNum = 1;
    Step(1);
    ASSERT_TRUE(c->gameEnd);
    int gold = PlayerProfile::GetInt("gold");
    // The battle is already decided, so this call must leave the result, the gold and the screen
    // alone; the frame after it gives a delayed defeat screen the chance to show up.
    c->Defeat();
    Step(1);
    EXPECT_EQ(GameObject::Find("defeatMainPrefab"), nullptr);
    EXPECT_EQ(PlayerProfile::GetInt("lastWin"), 1);
    EXPECT_EQ(PlayerProfile::GetInt("gold"), gold);
}

TEST_F(Referee, EveryBattleIsCountedAndTheFirstOneReported) {
    PlayerProfile::SetInt("continue", 1);
    Battle(2);
    // One frame is enough to count the battle and to reset "continue" from 1 to 0, without waiting
    // for the battle to end.
    Step(1);
    EXPECT_EQ(PlayerProfile::GetInt("numLvlPlayer"), 1);
    EXPECT_EQ(PlayerProfile::GetInt("Gameplay"), 1);
    EXPECT_EQ(PlayerProfile::GetInt("continue"), 0);
}

}  // namespace
}  // namespace sk::arena::test
