/*
 * Checks what a fighter's hit points do as it is hurt, healed, revived and killed. Fighters are
 * set up by hand, with a battle controller where deaths or the battle's end have to be counted.
 * After one step, in which the fighters start, the tests call DoDamage or RestoreHp directly, so
 * no weapon or collision affects the numbers. They then read the stats, the controller, the
 * profile or the objects left in the scene.
 */
#include <string>
#include <vector>

#include "arena/body_point_fix.h"
#include "core_fixture.h"
#include "platform/physics/hinge_joint.h"
#include "platform/render/text_mesh.h"

namespace sk::arena::test {
namespace {

// Receives the revive offer in place of the scene's "reviveHero".
class OfferSpy final : public Component {
public:
    int offers = 0;
    void DoScript() { ++offers; }
    // DoScript arrives by name through the message table, which lets the spy stand in for a
    // different component type.
    const MessageTable* messages() const override {
        static const MessageTable table{{"DoScript", &OfferSpy::DoScript}};
        return &table;
    }
};

// Seconds are min(d / 10, 2) x coef x (1 + resist): 35 gives 2 x 1.5 x 0.7 = 2.1, and a negative
// resistance shortens the stun.
TEST(StatsStun, IsTheCappedHitTimesCoefficientAndResistance) {
    struct Case {
        float d, coef, resist, seconds;
    } cases[] = {
        {35, 1.5f, -0.3f, 2.1f},  // the d/10 term is capped at 2
        {5, 1, 0, 0.5f},
        {12, 0, 0, 0},            // burns carry no stun
    };
    for (const Case& c : cases) EXPECT_NEAR(Stats::StunSeconds(c.d, c.coef, c.resist), c.seconds, 1e-5f) << c.d;
}

TEST_F(CoreTest, OnlyHitPointsBelowZeroKill) {
    GameObject* enemy = Fighter("Enemy", {0, 0}, 10);
    MainConfig* config = Config({Fighter("HERO", {-10, 0}), enemy});
    Step();
    Stats* stats = StatsOf(enemy);
    stats->DoDamage(10, 1);
    EXPECT_FLOAT_EQ(stats->hp, 0);
    EXPECT_EQ(StatsOf(enemy), stats) << "alive at exactly 0";
    EXPECT_EQ(config->deathNum, 0);
    EXPECT_NEAR(ControlOf(enemy)->stun, 1, 1e-6f);

    // 0 - 0.1 is below zero: the death is counted inside the call, while the parts go by the next
    // step.
    stats->DoDamage(0.1f, 1);
    EXPECT_EQ(config->deathNum, 1);
    Step();
    EXPECT_EQ(StatsOf(enemy), nullptr);
    EXPECT_EQ(FighterBody(enemy), nullptr) << "the body goes at once";
    int limbs = 0;
    for (Transform* part : enemy->transform().children()) {
        ++limbs;
        EXPECT_EQ(part->gameObject()->GetComponent<HingeJoint2D>(), nullptr) << part->gameObject()->name;
        EXPECT_EQ(part->gameObject()->GetComponent<bodyPointFix>(), nullptr);
    }
    EXPECT_EQ(limbs, 5) << "the limbs stay a while, falling free";
    // 800 frames of 0.02 s make 16 s.
    engine->Run(16 * 50, 0.02f);
    EXPECT_EQ(enemy->transform().childCount(), 0);
}

TEST_F(CoreTest, ReviveChanceZeroNeverSavesAndHundredAlwaysDoes) {
    for (float chance : {0.0f, 100.0f}) {
        int revived = 0;
        for (int i = 0; i < 40; ++i) {
            GameObject* g = Fighter("Enemy", {0, 0}, 5);
            Step();
            Stats* stats = StatsOf(g);
            stats->chanceRevive = chance;
            stats->DoDamage(6, 0);
            // 5 - 6 is below zero, so full hit points can only mean a revival. They are read
            // before the step, after which a dead fighter has no Stats.
            if (stats->hp == stats->maxHp) ++revived;
            Object::Destroy(g);
            Step();
        }
        EXPECT_EQ(revived, chance == 0 ? 0 : 40) << chance;
    }
}

TEST_F(CoreTest, StoryReviveOfferOnlyWhenTheOpponentIsNearlyBeaten) {
    // Story level 10: the offer needs the opponent below 10 x 2.7 + 15 = 42 hit points.
    PlayerProfile::SetString("StoryLevel", "10");
    struct Case {
        float opponentHp;
        bool offered;
    } cases[] = {{41.9f, true}, {42, false}};
    for (const Case& c : cases) {
        // The profile's store outlives the restart, so the level set above still holds.
        TearDown();  // a fresh battle for each case
        SetUp();
        GameObject* spy = GameObject::Create("reviveHero");
        auto* offer = spy->AddComponent<OfferSpy>();
        GameObject* hero = Fighter("HERO", {0, 0}, 20);
        GameObject* enemy = Fighter("Enemy", {10, 0}, c.opponentHp);
        MainConfig* config = Config({hero, enemy}, /*story=*/true);
        Step();
        // 20 - 25 would kill the hero, which is when the offer is considered; without it the
        // battle ends at once.
        StatsOf(hero)->DoDamage(25, 1);
        EXPECT_EQ(offer->offers, c.offered ? 1 : 0) << c.opponentHp;
        EXPECT_EQ(config->gameEnd, !c.offered) << c.opponentHp;
        if (c.offered) {
            EXPECT_FLOAT_EQ(StatsOf(hero)->hp, 0) << "held at 0 while the offer is up";
            StatsOf(hero)->DoDamage(1, 1);  // declining: the offer comes once a battle
            EXPECT_EQ(offer->offers, 1);
            EXPECT_TRUE(config->gameEnd);
        }
    }
}

TEST_F(CoreTest, HeroDefeatIsReportedOnce) {
    GameObject* hero = Fighter("HERO", {0, 0}, 10);
    MainConfig* config = Config({hero, Fighter("Enemy", {10, 0})}, false, /*multiplayer=*/true);
    Step();
    Stats* stats = StatsOf(hero);
    stats->DoDamage(20, 1);
    EXPECT_EQ(stats->sendMetr, 1);
    EXPECT_EQ(PlayerProfile::GetInt("lose"), 1);
    config->gameEnd = false;  // the controller's own guard aside, the fighter reports once
    stats->DoDamage(20, 1);
    EXPECT_EQ(PlayerProfile::GetInt("lose"), 1);
    EXPECT_EQ(config->deathNum, 0) << "the hero's death is no opponent's";
}

TEST_F(CoreTest, HealingShowsItsNumberOnlyAboveFourAndNeverPassesTheMaximum) {
    GameObject* g = Fighter("Enemy", {0, 0}, 100);
    Step();
    Stats* stats = StatsOf(g);
    auto texts = [] { return GameObject::Find("restoreHp(Clone)"); };
    stats->hp = 50;
    stats->RestoreHp(3);
    EXPECT_FLOAT_EQ(stats->hp, 53);
    EXPECT_EQ(texts(), nullptr);
    // The text drops the fraction (+12), while the hit points gain the full 12.7: 53 + 12.7 =
    // 65.7.
    stats->RestoreHp(12.7f);
    EXPECT_FLOAT_EQ(stats->hp, 65.7f);
    ASSERT_NE(texts(), nullptr);
    EXPECT_EQ(texts()->GetComponent<TextMesh>()->text, "+12");
    stats->RestoreHp(500);
    EXPECT_FLOAT_EQ(stats->hp, 100);
    EXPECT_FLOAT_EQ(stats->hpBar->transform().localScale().x, 1) << "the bar follows the hit points";
}

// A story fight that drags on: regeneration fades out between 45 and 90 seconds and hits grow
// from 75 seconds on; elsewhere both stay as they are.
TEST_F(CoreTest, ALongStoryFightHealsLessAndHitsHarder) {
    // 67.5 is halfway from 45 to 90, so half of 20 is healed, and at 95 nothing is. A hit of 10
    // doubles to 20 at 95, which is 20 s past 75, and triples to 30 at 115, 40 s past it.
    struct Case {
        bool story;
        float seconds, healed, hit;  // one regeneration tick of 20, one hit of 10
    } cases[] = {
        {true, 30, 20, 10}, {true, 67.5f, 10, 10}, {true, 95, 0, 20}, {true, 115, 0, 30},
        {false, 150, 20, 10},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        GameObject* enemy = Fighter("Enemy", {0, 0}, 100);
        MainConfig* config = Config({Fighter("HERO", {-10, 0}), enemy}, c.story);
        Step();
        // The clock is set instead of played through; the half-point tolerance covers what one
        // more step changes.
        config->battleSeconds = c.seconds;
        Stats* stats = StatsOf(enemy);
        stats->regenHp = 20;
        stats->hp = 50;
        // Just past 5, so that the next step brings a regeneration tick.
        stats->timerRegen = 5.01f;
        Step();
        EXPECT_NEAR(stats->hp, 50 + c.healed, 0.5f) << c.story << " " << c.seconds;
        stats->hp = 50;
        stats->DoDamage(10, 0);
        EXPECT_NEAR(stats->hp, 50 - c.hit, 0.5f) << c.story << " " << c.seconds;
    }
}

}  // namespace
}  // namespace sk::arena::test
