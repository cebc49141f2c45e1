// A profile file written by this version must read the same in every later one: the committed
// fixture is opened (as a copy, opening writes) and compared with a literal table.
#include <unistd.h>

#include <filesystem>

#include "profile/item_store.h"
#include "tests/profile/fixture_profile.h"
#include "tests/profile/profile_test_support.h"

namespace fs = std::filesystem;

namespace sk::test {
namespace {

// Holds a stored profile file, and the profile that WriteFixtureProfile builds today, to one table
// of keys and values. Values carry their kind, and the float is given by its bits, so a change of
// encoding shows even where the number reads the same. Key "2" is still in the table although that
// item was deleted: deletion takes it off the items list but keeps its code.
const std::map<std::string, std::string>& ExpectedV1() {
    static const std::map<std::string, std::string> v1 = {
        {"1", "string 1;0;0;0;0;0;0;0;0"},
        {"2", "string 12;0;0;0;0;0;0;0;0"},
        {"3", "string 5;crafted;7;-3;4;55;0;0;6"},
        {"4", "string 30;0;0;0;0;0;0;0;0"},
        {"DoWeapRew", "int -3"},
        {"HighScore", "float 0x449a5000"},  // 1234.5
        {"MultiplayerMode", "string multiplayer1v1"},
        {"Name", "string Player 9382"},
        {"RateTimer", "int -99999"},
        {"StoryLevel", "string 18"},
        {"charLevel", "int 1"},
        {"f3", "int 3"},
        {"firstStart", "int 1"},
        {"gem", "int 12"},
        {"gold", "int 380"},
        {"items", "string 1;3;4"},
        {"lastItem", "int 4"},
        {"noads", "int 1"},
        {"rank", "int 99"},
        {"s0", "int 1"},
        {"skin", "int 5"},
        {"weapon", "string 1"},
        {"winCoef", "int 6"},
    };
    return v1;
}

class ProfileFixture : public ProfileTest {};

TEST_F(ProfileFixture, StoredVersion1ProfileReadsAsWritten) {
    char tmpl[] = "/tmp/sk-fixture-XXXXXX";
    // mkdtemp writes the final name over the X characters, so the template has to be a writable
    // array.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string copy = std::string(tmpl) + "/profile.db";
    fs::copy_file(SK_PROFILE_FIXTURES "/profile-v1.db", copy);
    {
        auto opened = KeyValueStore::Open(copy);
        ASSERT_EQ(opened.report.outcome, StoreOpenReport::Outcome::Opened) << opened.report.message;
        EXPECT_EQ(StateOf(opened.store), ExpectedV1());

        PlayerProfile::Use(&opened.store);
        EXPECT_EQ(ListedItems(), (std::vector<std::string>{"1", "3", "4"}));
        // 34 is the size of the weapon catalogue, the bound for template numbers.
        ItemCode crafted = ReadItemCode("3", 34);
        EXPECT_EQ(crafted, (ItemCode{5, true, 7, -3, 4, 55, 0, 0, 6}));
        EXPECT_EQ(TierOf(crafted), ItemTier::Crafted);
        EXPECT_EQ(TierOf(ReadItemCode("4", 34)), ItemTier::Red);
        EXPECT_EQ(PlayerProfile::FireLevel("3"), 3);
        // 1234.5 is exactly representable as a float, so the comparison needs no tolerance.
        EXPECT_EQ(PlayerProfile::GetFloat("HighScore"), 1234.5f);
        EXPECT_EQ(PlayerProfile::StoryLevel(), 18);
        EXPECT_EQ(ReadEquippedItem(34).code.templateNumber, 1);
        // The streamed text is evaluated only when the check fails, which is when the log has a
        // first entry.
        EXPECT_TRUE(logged.empty()) << logged.front();
        // The current profile must point back at the fixture's store before the opened one is
        // destroyed at the end of this block. The block also ends before the directory is removed.
        PlayerProfile::Use(&store);
    }
    fs::remove_all(tmpl);
}

// The code that made the fixture still writes the same keys and encodings.
TEST_F(ProfileFixture, TodaysCodeWritesTheSameProfile) {
    WriteFixtureProfile();
    EXPECT_EQ(StateOf(store), ExpectedV1());
}

}  // namespace
}  // namespace sk::test
