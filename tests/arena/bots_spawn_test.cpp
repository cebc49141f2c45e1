/*
 * Checks when and where fresh opponents enter a battle that is under way, for the story's reserve
 * and for survival. The tests build a small arena with named spawn points, cause deaths by damage
 * or by raising deathNum, and look at who has appeared after a few steps.
 */
#include "arena/story_spawn_enemy.h"
#include "arena/survival_respawn.h"
#include "bots_fixture.h"

namespace sk::arena::test {
namespace {

// The border is strict: -27.01 gives resp2, while -27 itself still gives resp1.
TEST(SurvivalSpawnPoint, FarLeftPlayersGetTheOtherEnd) {
    struct Case {
        float x;
        const char* point;
    } cases[] = {{-27.01f, "resp2"}, {-40, "resp2"}, {-27, "resp1"}, {0, "resp1"}, {35, "resp1"}};
    for (const Case& c : cases) EXPECT_STREQ(survivalRespawn::SpawnPointName({c.x, 0}), c.point) << c.x;
}

class Reserve : public BotTest {
protected:
    GameObject* Point(const char* name, float x) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition({x, kStandY});
        return g;
    }
    void Kill(GameObject* root) {
        Stats* s = StatsOf(root);
        // Damage is measured from the hit points left, and the two steps let the death take
        // effect.
        s->DoDamage(s->hp + 10, 0);
        Step(2);
    }
};

TEST_F(Reserve, OnlyTheSecondEntryEverComesAtTheFartherPoint) {
    struct Case {
        float heroX;
        float expectX;  // where the reserve enters
    } cases[] = {{0, 12}, {9, -12}, {-9, 12}};  // midway: spawn2
    // With the hero at 9, spawn1 is 21 away and spawn2 only 3, so the reserve enters at -12. At 0
    // both are 12 away and spawn2 wins the tie.
    for (const Case& c : cases) {
        Restart();
        GameObject* hero = Fighter("HERO", {c.heroX, kStandY});
        GameObject* e0 = Fighter("Enemy0", {4, kStandY});
        // Starts far from both spawn points, so its later position proves that it was moved.
        GameObject* e1 = Fighter("Enemy1", {30, kStandY});
        GameObject* e2 = Fighter("Enemy2", {40, kStandY});
        // Two deaths are needed, so the first kill leaves the battle running for the reserve.
        Config({hero, e0})->deathForWin = 2;
        engine->BeginBuild();  // wired before it wakes, as a scene does
        auto* story = GameObject::Create("story")->AddComponent<StorySpawnEnemy>();
        story->Enemys = {FighterBody(e0), FighterBody(e1), FighterBody(e2)};
        story->spawn1 = Point("spawn1", -12);
        story->spawn2 = Point("spawn2", 12);
        engine->EndBuild();
        Step();
        EXPECT_FALSE(e1->activeSelf());
        EXPECT_FALSE(e2->activeSelf());
        Kill(e0);
        ASSERT_TRUE(e1->activeSelf()) << c.heroX;
        EXPECT_NEAR(FighterBody(e1)->transform().position().x, c.expectX, 0.2f) << c.heroX;
        EXPECT_TRUE(ControlOf(e1)->startFight);
        EXPECT_EQ(story->numEnemy, 1);
        Kill(e1);
        Step(5);
        EXPECT_FALSE(e2->activeSelf()) << "a third opponent never fights";
        EXPECT_TRUE(MainConfig::Find()->gameEnd);
    }
}

TEST_F(Reserve, SurvivalBringsOneOpponentPerFrameOfKills) {
    MainConfig* config = Config({Fighter("HERO", {-30, kStandY})});
    config->survival = true;
    // Out of reach, so the kills counted here do not end the battle.
    config->deathForWin = 100000;
    Point("resp1", -36);
    GameObject* resp2 = Point("resp2", 36);
    config->gameObject()->AddComponent<survivalRespawn>();
    RegisterBotTemplates();
    auto opponents = [&] {
        std::vector<GameObject*> out;
        for (auto& o : engine->objects())
            if (o && !o->destroyPending() && o->name == "SurvivalEnemy") out.push_back(o.get());
        return out;
    };
    Step();
    ASSERT_EQ(opponents().size(), 1u);
    // The player stands beyond -27 at the left: the opponent comes at the right end.
    EXPECT_NEAR(opponents()[0]->transform().position().x, resp2->transform().position().x, 1e-3f);
    Step(5);
    EXPECT_EQ(opponents().size(), 1u) << "no kill, no opponent";
    // The count rises by two but only one opponent is added, making two in total; later steps do
    // not make up for the other.
    config->deathNum += 2;  // two kills in one frame
    Step();
    EXPECT_EQ(opponents().size(), 2u);
    Step(5);
    EXPECT_EQ(opponents().size(), 2u);
}

}  // namespace
}  // namespace sk::arena::test
