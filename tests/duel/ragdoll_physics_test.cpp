// Whole fighters in the arena: they stand by themselves on every map, walk when pushed, and
// the computer opponent finds its way to the other fighter.
#include <cmath>

#include "duel/body/skinad.h"
#include "duel/control/player_direction.h"
#include "duel/maps/map_index.h"
#include "duel/round_clock.h"
#include "duel_fixture.h"
#include "platform/physics/rigidbody.h"

namespace sk::duel::test {
namespace {

// Upright: the upper torso leans less than 45 degrees and the head is above the hips.
bool Upright(bool right) {
    GameObject* torso = GameObject::Find(right ? "Corps d" : "Corps");
    GameObject* head = GameObject::Find(right ? "Tete (3)" : "Tete");
    GameObject* hips = GameObject::Find(right ? "Corps 2 d" : "Corps 2");
    // A part that cannot be found counts as fallen, so a renamed or switched-off fighter fails the
    // test instead of passing unnoticed.
    if (!torso || !head || !hips) return false;
    return std::fabs(torso->transform().rotation()) < 45 && head->transform().position().y > hips->transform().position().y;
}

}  // namespace

// The parameter is the map's index, so each map is a test of its own and a failure names the map.
class IdleOnMap : public DuelTest, public ::testing::WithParamInterface<int> {};

TEST_P(IdleOnMap, BothFightersStandForAMinute) {
    BattleGameManager::Ensure()->OnePlayer = false;  // two humans who touch nothing
    OpenArena(GetParam());
    Step(61);  // the start freeze
    // 3000 steps of 0.02 seconds are the minute. Posture is checked after each one, so a fighter
    // who falls and gets up again still fails.
    for (int step = 0; step < 3000; ++step) {
        Step();
        ASSERT_TRUE(Upright(false)) << "left fighter fell after " << step << " steps";
        ASSERT_TRUE(Upright(true)) << "right fighter fell after " << step << " steps";
    }
    // A finished round adds its length to this list, so an empty list means that no round ended.
    EXPECT_TRUE(BattleGameManager::instance->roundSeconds.empty());  // nobody fell out
}

INSTANTIATE_TEST_SUITE_P(EveryMap, IdleOnMap, ::testing::ValuesIn([] {
                             std::vector<int> maps;
                             // Follows kMapCount, so an added map is tested without a change here.
                             // The random map's index is left out because it stands for no fixed
                             // map.
                             for (int i = 0; i < maps::kMapCount; ++i)
                                 if (i != BattleGameManager::kRandomMap) maps.push_back(i);
                             return maps;
                         }()));

TEST_F(DuelTest, AFighterPushedSidewaysWalksThereUpright) {
    for (float side : {1.0f, -1.0f}) {
        BattleGameManager::Ensure()->OnePlayer = false;
        OpenArena(BattleGameManager::kHealthBarMap);  // the long walled field
        // With the other fighter gone, nobody stands in the way or strikes the walker.
        Part("Perso 2")->SetActive(false);
        // He starts on the side away from his goal: at -8 when walking right, at 8 when walking
        // left, which leaves room to cover the distance.
        Part("Perso")->transform().SetPosition({-8 * side, 0.02f});
        Step(61);
        PlayerDirection* aim = Part("bout")->GetComponent<PlayerDirection>();
        aim->Devx = side;
        const float start = Part("Corps")->transform().position().x;
        for (int step = 0; step < 250; ++step) {
            Step();
            ASSERT_TRUE(Upright(false)) << "fell after " << step << " steps walking " << side;
        }
        // Multiplying by side makes progress positive in both directions, and 250 steps of 0.02
        // seconds give the 5. Covering 10 units the right way is a speed of 2; going the wrong way
        // comes out negative and fails.
        const float speed = (Part("Corps")->transform().position().x - start) * side / 5;
        EXPECT_GT(speed, 1.5f) << side << " speed " << speed;
        EXPECT_LT(speed, 6.0f) << side;
        // Reloads the arena so that the second direction does not start from the state the first
        // walk left.
        engine->LoadSceneNow(kArenaScene);
    }
}

TEST_F(DuelTest, TheComputerOpponentReachesTheOtherFighter) {
    OpenArena(BattleGameManager::kHealthBarMap, {.aiRight = 5});
    Step(61);
    float closest = 1e9f;
    // Ten seconds at most, ending early on contact. The smallest distance is kept, so an approach
    // counts even if the two part again.
    for (int step = 0; step < 500 && closest > 1.5f; ++step) {
        Step();
        closest = std::min(closest, Vec2::Distance(Part("bout2")->transform().position(), Part("Corps")->transform().position()));
    }
    EXPECT_LE(closest, 1.5f) << closest;
}

TEST_F(DuelTest, ARoundWithoutAFallEndsAsADrawAtTheTimeLimit) {
    BattleGameManager::Ensure()->OnePlayer = false;
    OpenArena(BattleGameManager::kHealthBarMap);
    GameObject::Find(RoundClock::kObjectName)->GetComponent<RoundClock>()->limitSeconds = 2;
    // The clock also runs during the start freeze, so 100 steps of 0.02 seconds reach the limit of
    // 2 and one is to spare.
    Step(101);
    BattleGameManager* m = BattleGameManager::instance.get();
    ASSERT_EQ(m->roundSeconds.size(), 1u);
    EXPECT_NEAR(m->roundSeconds[0], 2, 0.03f);
    EXPECT_EQ(m->nombreParty, 1);
    // A draw counts as a round played but gives neither side a victory.
    EXPECT_EQ(m->GaucheVictory + m->DroiteVictory, 0);
    Step(200);  // the arena reloads for the next round
    EXPECT_EQ(m->roundSeconds.size(), 1u);
    // Amounts to asking for a clock below 3 seconds: the choice gives 0 in that case and 1
    // otherwise. It shows that the new round counts from the start again.
    EXPECT_FLOAT_EQ(RoundClock::Seconds() < 3 ? 0.0f : 1.0f, 0.0f);
}

TEST_F(DuelTest, FallingOutLosesTheRoundForThatFighter) {
    BattleGameManager::Ensure()->OnePlayer = false;
    OpenArena(BattleGameManager::kHealthBarMap);
    Step(61);
    Part("Perso 2")->transform().SetPosition({0, -13});  // into the zone under every map
    Step(3);
    BattleGameManager* m = BattleGameManager::instance.get();
    // The point goes to the other side: the right fighter fell, so the left one scores.
    EXPECT_EQ(m->GaucheVictory, 1);
    EXPECT_EQ(m->DroiteVictory, 0);
    Part("Perso")->transform().SetPosition({0, -13});  // a second fall the same round counts for nothing
    Step(3);
    EXPECT_EQ(m->DroiteVictory, 0);
    EXPECT_EQ(m->nombreParty, 1);
}

}  // namespace sk::duel::test

namespace sk::duel::test {

TEST_F(DuelTest, AStruckFighterGoesLimpAndStandsUpAgain) {
    BattleGameManager::Ensure()->OnePlayer = false;
    OpenArena(BattleGameManager::kHealthBarMap);
    Part("Perso 2")->SetActive(false);
    Step(100);
    // The blow is reported to the head directly, without a weapon, and the push on the torso below
    // supplies the force that tips him.
    Part("Tete")->GetComponent<skinad>()->WeaponHit(40);  // a blow at 40 units per second
    Part("Corps")->GetComponent<Rigidbody2D>()->AddForce({60, 0}, ForceMode2D::Impulse);
    float lean = 0;
    for (int step = 0; step < 40; ++step) {
        Step();
        // The largest lean of the 40 steps is kept, since the moment at which he tips furthest is
        // not fixed.
        lean = std::max(lean, std::fabs(Part("Corps")->transform().rotation()));
    }
    EXPECT_GT(lean, 20) << "the torso should give way while stunned";
    // Five seconds to recover; only the posture at the end counts, not how he gets up.
    Step(250);
    EXPECT_TRUE(Upright(false));
}

}  // namespace sk::duel::test
