// The balancing tools at the int limits: the duel league's halves of a pair's rounds, and a
// campaign over a profile whose character level is damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/campaign.h"
#include "app/duel_league.h"
#include "app/scenes.h"
#include "platform/core/paths.h"
#include "platform/storage/key_value_store.h"
#include "profile/player_profile.h"

namespace sk::app {
namespace {

TEST(DuelLeague, HalvesARoundCountUpToTheIntLimit) {
    struct Case {
        int rounds, first, second;
    } cases[] = {{1, 1, 0}, {2, 1, 1}, {7, 4, 3}, {INT_MAX, 1073741824, 1073741823}};
    for (const Case& c : cases) EXPECT_EQ(LeagueHalves(c.rounds), std::make_pair(c.first, c.second)) << c.rounds;
}

// A level below 0 gave a negative level-up price: the spending paid the player and levelled up
// some 2^31 times. It goes back into range (0, or the highest level with a price in an int).
TEST(Campaign, ADamagedCharacterLevelIsPutBackInRangeBeforeTheSpending) {
    paths::SetDataFolder(::testing::TempDir() + "campaign_limits");  // the analytics file goes there
    RegisterScenes();
    struct Case {
        int32_t stored, kept;
    } cases[] = {{INT32_MIN, 0}, {-1000, 0}, {-1, 0}, {INT32_MAX, (INT32_MAX - 30) / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        KeyValueStore store;
        PlayerProfile::Use(&store);
        PlayerProfile::SetInt("charLevel", c.stored);
        Options o;
        o.headless = true;
        o.campaign = 1;
        std::stringstream out;
        std::streambuf* was = std::cout.rdbuf(out.rdbuf());
        const int rc = RunCampaign(o, 1);
        std::cout.rdbuf(was);
        EXPECT_EQ(rc, 0);
        std::string first, last;
        std::getline(out, first);
        std::getline(out, last);
        const nlohmann::json battle = nlohmann::json::parse(first, nullptr, false);
        const nlohmann::json summary = nlohmann::json::parse(last, nullptr, false);
        ASSERT_TRUE(battle.is_object()) << first;
        ASSERT_TRUE(summary.is_object()) << last;
        // Level-ups before the battle and in the menu after it.
        const int levelUps = summary["campaign"]["spent_before_first_battle"].value("levelUps", 0) +
                             battle["spent"].value("levelUps", 0);
        EXPECT_LE(levelUps, 4) << "a new profile's few gems and a battle's buy a level-up or two";
        // A level-up counts from level 1 at the least.
        EXPECT_EQ(battle["charLevel"], std::max<int64_t>(c.kept, 1) + levelUps) << first << "\n" << last;
        PlayerProfile::Use(nullptr);
    }
}

}  // namespace
}  // namespace sk::app
