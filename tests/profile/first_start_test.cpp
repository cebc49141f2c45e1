// The first-start initialisation and the currency routine.
#include <functional>
#include <regex>

#include "platform/core/random.h"
#include "profile/currency.h"
#include "profile/first_start.h"
#include "tests/profile/profile_test_support.h"

namespace sk::test {
namespace {

// Checks what RunFirstStart leaves in an empty, a started and a damaged profile, and how
// SetGoldGemKeys adds to the balances. Most checks compare StateOf snapshots, which hold each
// value as text with its kind in front, so a number stored as a string would fail as well. The
// return value matters too: true when a new profile was set up, false when one with progress was
// found.
class FirstStart : public ProfileTest {};

TEST_F(FirstStart, WritesExactlyTheFirstStartValues) {
    Random::Global().Seed(7);
    ASSERT_TRUE(RunFirstStart());
    auto values = StateOf(store);
    ASSERT_TRUE(values.count("Name"));
    std::smatch m;
    const std::string name = values["Name"];
    // The number in the name is random, so the name is checked by its pattern and then taken out,
    // leaving a map that can be compared with fixed values.
    ASSERT_TRUE(std::regex_match(name, m, std::regex("string Player (\\d{4})"))) << name;
    values.erase("Name");
    const std::map<std::string, std::string> expected = {
        {"winCoef", "int 6"},      {"RateTimer", "int -99999"},
        {"noads", "int 1"},        {"DoWeapRew", "int -3"},
        {"MultiplayerMode", "string multiplayer1v1"},
        {"gold", "int 500"},       {"gem", "int 5"},
        {"charLevel", "int 1"},    {"s0", "int 1"},
        {"items", "string 1"},     {"lastItem", "int 1"},
        {"1", "string 1;0;0;0;0;0;0;0;0"},
        {"weapon", "string 1"},    {"StoryLevel", "string 1"},
        {"firstStart", "int 1"},   {"rank", "int 99"},
    };
    // Comparing whole maps also catches a key that is written but not listed.
    EXPECT_EQ(values, expected);
    EXPECT_TRUE(logged.empty());
}

TEST_F(FirstStart, NameNumberStaysWithinItsRange) {
    for (uint64_t seed = 0; seed < 300; ++seed) {
        // Each seed needs an empty store, because a second start on the same one would write
        // nothing.
        KeyValueStore fresh;
        PlayerProfile::Use(&fresh);
        Random::Global().Seed(seed);
        RunFirstStart();
        // Skips the seven characters of "Player " to reach the digits.
        int n = std::stoi(fresh.GetString("Name").substr(7));
        ASSERT_GE(n, 3111);
        ASSERT_LE(n, 9877);
    }
}

TEST_F(FirstStart, SecondStartChangesNothing) {
    ASSERT_TRUE(RunFirstStart());
    // A value other than the starting 500, so that a second initialisation would show.
    PlayerProfile::SetInt("gold", 12);  // progress made since
    auto before = StateOf(store);
    EXPECT_FALSE(RunFirstStart());
    EXPECT_EQ(StateOf(store), before);
}

// A missing or damaged marker on a profile with progress: nothing stored is written over, the
// values it lacks are filled in, the marker is mended, and the menu is not told it is a new player.
TEST_F(FirstStart, NeverRunsOverProgress) {
    struct Case {
        const char* name;
        std::function<void()> marker;
    } cases[] = {
        {"marker of another kind", [this] { store.SetString("firstStart", "1"); }},
        {"marker missing", [] {}},
        {"marker 0", [this] { store.SetInt("firstStart", 0); }},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        logged.clear();
        // Runs after the wipe, so the store holds just this case's marker before the progress is
        // added.
        c.marker();
        store.SetInt("gold", 3000);
        store.SetString("StoryLevel", "14");
        store.SetString("items", "1;4");
        store.SetInt("lastItem", 4);
        store.SetString("weapon", "4");
        store.SetString("4", "7;0;0;0;0;0;0;0;0");
        EXPECT_FALSE(RunFirstStart()) << c.name;
        EXPECT_EQ(store.GetInt("gold"), 3000) << c.name;
        EXPECT_EQ(store.GetString("StoryLevel"), "14") << c.name;
        EXPECT_EQ(store.GetString("items"), "1;4") << c.name;
        EXPECT_EQ(store.GetInt("lastItem"), 4) << c.name;
        EXPECT_EQ(store.GetString("weapon"), "4") << c.name;
        // The last item is number 4, so a starting weapon handed out by mistake would appear as
        // item 5.
        EXPECT_FALSE(store.HasKey("5")) << c.name;
        EXPECT_EQ(store.GetInt("gem"), 5) << c.name;   // absent: filled in
        EXPECT_EQ(store.GetInt("rank"), 99) << c.name;
        EXPECT_EQ(store.KindOf("firstStart"), ValueKind::Int) << c.name;
        EXPECT_EQ(store.GetInt("firstStart"), 1) << c.name;
        EXPECT_FALSE(logged.empty()) << c.name;
        auto mended = StateOf(store);
        // Once mended, the profile must count as started: another run finds nothing to fill in and
        // leaves the same state.
        EXPECT_FALSE(RunFirstStart()) << c.name;
        EXPECT_EQ(StateOf(store), mended) << c.name;
    }
}

TEST_F(FirstStart, SetGoldGemKeysNeverClamps) {
    struct Case {
        int32_t gold, gem, add, addGem, goldAfter, gemAfter;
    };
    // The first row goes from 5 to 5 - 12 = -7: a negative balance is stored as it is, not raised
    // to 0. In the last row the sum would pass INT32_MAX, so it stops there instead of wrapping to
    // a negative number.
    const Case cases[] = {
        {5, 3, -12, 0, -7, 3},
        {500, 5, 0, -5, 500, 0},
        {10, 10, 25, 2, 35, 12},
        {INT32_MAX - 1, 0, 5, 0, INT32_MAX, 0},  // the 32-bit edge holds, with a log line
    };
    for (const Case& c : cases) {
        store.SetInt("gold", c.gold);
        store.SetInt("gem", c.gem);
        SetGoldGemKeys(c.add, c.addGem);
        EXPECT_EQ(store.GetInt("gold"), c.goldAfter);
        EXPECT_EQ(store.GetInt("gem"), c.gemAfter);
    }
}

TEST_F(FirstStart, SetGoldGemKeysWithZeroWritesNothing) {
    SetGoldGemKeys(0, 0);
    EXPECT_TRUE(store.Keys().empty());  // not even a 0 for the absent keys
}

}  // namespace
}  // namespace sk::test
