/*
 * Lets bots fight real battle scenes and checks how they end and that they can hurt one another.
 * The fixture prepares the profile and registers the scenes, Load enters one and returns its
 * MainConfig, and the tests then step the engine and poll CurrentOutcome or the fighters' Stats.
 */
#include <string>

#include "arena/autoplay.h"
#include "arena/content/battle_scenes.h"
#include "arena/controll.h"
#include "arena/main_config.h"
#include "arena/stats.h"
#include "arena/weapon_main.h"
#include "flow_fixture.h"
#include "profile/first_start.h"

namespace sk::arena::test {
namespace {

// Whole battles with bots, headless, at one physics step per frame.
class BotBattle : public FlowTest {
protected:
    static constexpr float kLimitSeconds = 300;

    void SetUp() override {
        FlowTest::SetUp();
        RunFirstStart();
        RegisterBattleScenes();
    }
    // Autoplay goes off before the base tears down, so that it does not carry over into the next
    // test.
    void TearDown() override {
        SetAutoplay(false);
        FlowTest::TearDown();
    }
    MainConfig* Load(const std::string& scene) {
        EXPECT_TRUE(engine->LoadSceneNow(scene)) << scene;
        return MainConfig::Find();
    }
    // Stats sit on the fighter's root while the players list holds bodies, hence the step up to
    // the parent; a missing body or parent gives null.
    static Stats* StatsOf(GameObject* body) {
        Transform* root = body ? body->transform().parent() : nullptr;
        return root ? root->gameObject()->GetComponent<Stats>() : nullptr;
    }
};

TEST_F(BotBattle, AutoplayBattlesEndWithinFiveMinutes) {
    struct Case {
        const char* scene;
        int storyLevel;  // the profile's, for story scenes
    } cases[] = {{"4", 4}, {"1multiplayer1v1", 0}, {"1multiplayer5", 0}, {"2multiplayer5nw", 0}, {"3Survival", 0}};
    for (const Case& c : cases) {
        Restart();
        RunFirstStart();
        RegisterBattleScenes();
        // A level of 0 marks a scene outside the story and leaves the profile as it is.
        if (c.storyLevel) PlayerProfile::SetIntText("StoryLevel", c.storyLevel);
        SetAutoplay(true);
        MainConfig* config = Load(c.scene);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(CurrentOutcome().result, BattleResult::None);
        // At 0.02 s a step the limit of 300 s allows about 15000 steps; the loop stops sooner once
        // there is an outcome.
        for (int i = 0; i < kLimitSeconds / 0.02f && !CurrentOutcome().ended(); ++i) Step(1);
        BattleOutcome out = CurrentOutcome();
        ASSERT_TRUE(out.ended()) << c.scene << " still fighting after " << out.seconds << " s";
        EXPECT_LE(out.seconds, kLimitSeconds) << c.scene;
        EXPECT_GT(out.seconds, 3) << c.scene << ": not before the countdown";
        EXPECT_EQ(out.result == BattleResult::Victory, PlayerProfile::GetInt("lastWin") == 1) << c.scene;
        if (out.result == BattleResult::Victory) {
            EXPECT_EQ(config->deathNum, config->deathForWin) << c.scene;
            if (std::string(c.scene) == "4") {
                EXPECT_EQ(config->deathNum, 2) << "the reserve came and fell too";
            }
        }
        if (config->survival) {
            EXPECT_EQ(out.result, BattleResult::Defeat) << "survival ends only in defeat";
        }
        // Another 60 steps, 1.2 s, must add nothing to the recorded length.
        Step(60);
        EXPECT_EQ(CurrentOutcome().seconds, out.seconds) << c.scene << ": the battle's length stays put";
    }
}

TEST_F(BotBattle, FiveFighterBotsHurtEachOther) {
    MainConfig* config = Load("1multiplayer5");
    ASSERT_EQ(config->players.size(), 5u);
    Step(2);
    // The hero stands unarmed, so every hit on a bot comes from another bot.
    for (GameObject* w : GameObject::FindGameObjectsWithTag("WeaponFree"))
        if (auto* main = w->GetComponent<WeaponMain>(); main && !main->player) Object::Destroy(w);
    // Entry 0 is the hero and is left out.
    std::vector<Ref<GameObject>> bots(config->players.begin() + 1, config->players.end());
    std::vector<Stats*> stats;
    for (auto& b : bots) stats.push_back(StatsOf(b.get()));
    bool hurt = false;
    for (int i = 0; i < 60 / 0.02f && !hurt; ++i) {
        Step(1);
        // A bot that is gone counts as hurt; its Ref is tested first, so the raw Stats pointer is
        // not read after the bot's destruction.
        for (size_t k = 0; k < bots.size(); ++k)
            hurt = hurt || !bots[k] || stats[k]->hp < stats[k]->maxHp;
    }
    EXPECT_TRUE(hurt) << "no bot struck another in a minute";
    EXPECT_FALSE(config->players[0]->GetComponent<Controll>()->weapon);
}

}  // namespace
}  // namespace sk::arena::test
