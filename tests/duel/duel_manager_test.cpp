// The duel manager's rules: the map draw, the skin mask and the fighters' colours.
#include <set>

#include "duel/game_begin_manager.h"
#include "duel_fixture.h"

namespace sk::duel::test {

TEST_F(DuelTest, RandomMapNeverDrawsTheRandomIndexAndTheHealthBarMapOnlyWithBars) {
    std::set<int> plain, bars;
    for (int i = 0; i < 3000; ++i) {
        plain.insert(GameBeginManager::ChooseMap(21, false, false, 0));
        bars.insert(GameBeginManager::ChooseMap(21, false, true, 0));
    }
    EXPECT_EQ(plain.count(21), 0u);
    EXPECT_EQ(plain.count(22), 0u);
    EXPECT_EQ(bars.count(21), 0u);
    EXPECT_EQ(bars.count(22), 1u);
    EXPECT_EQ(*plain.begin(), 0);
    EXPECT_EQ(*plain.rbegin(), 31);
    EXPECT_EQ(plain.size(), 30u);
}

TEST_F(DuelTest, SurvivalPlaysTheCourseUnlessTheDrawIsRandom) {
    for (int selection : {0, 5, 22, 31}) EXPECT_EQ(GameBeginManager::ChooseMap(selection, true, false, -1), -1);
    EXPECT_EQ(GameBeginManager::ChooseMap(7, false, false, 0), 7);
    std::set<int> drawn;
    for (int i = 0; i < 3000; ++i) drawn.insert(GameBeginManager::ChooseMap(21, true, false, -1));
    EXPECT_EQ(drawn.count(-1), 1u);
    EXPECT_EQ(drawn.count(3), 1u);
}

}  // namespace sk::duel::test
