// The key table and the typed access of PlayerProfile, including damaged values.
#include <set>

#include "profile/number_text.h"
#include "profile/profile_keys.h"
#include "tests/profile/profile_test_support.h"

namespace sk::test {
namespace {

// Only exact-shape rows go into the set; insert reports false for a name already present, which is
// how a duplicate row shows up.
TEST(ProfileKeys, FixedNamesAreUnique) {
    std::set<std::string_view> names;
    for (const KeyRow& k : ProfileKeys())
        if (k.shape == KeyShape::Exact) {
            EXPECT_TRUE(names.insert(k.name).second) << k.name;
        }
}

TEST(ProfileKeys, PatternedAndLookalikeKeys) {
    struct Case {
        const char* key;
        bool known;
        ValueKind kind;
    };
    // Many entries sit on either side of a boundary: 2147483647, the largest int32, passes as a
    // key while one more fails, ach ends at 12 and weaponShop at 4. Names such as spine share a
    // first letter with s0 but not its kind, so matching on the prefix alone would give the wrong
    // row.
    const Case cases[] = {
        {"gold", true, ValueKind::Int},         {"HighScore", true, ValueKind::Float},
        {"StoryLevel", true, ValueKind::String}, {"17", true, ValueKind::String},
        {"2147483647", true, ValueKind::String}, {"2147483648", false, {}},
        {"007", false, {}},                      {"0", false, {}},
        {"-3", false, {}},                       {"f3", true, ValueKind::Int},
        {"f0", false, {}},                       {"fireRune", true, ValueKind::Int},
        {"s0", true, ValueKind::Int},            {"speed", true, ValueKind::Int},
        {"spine", true, ValueKind::String},      {"skin", true, ValueKind::Int},
        {"ach1", true, ValueKind::Int},          {"ach12", true, ValueKind::Int},
        {"ach13", false, {}},                    {"ach0", false, {}},
        {"weaponShop4", true, ValueKind::Int},   {"weaponShop5", false, {}},
        {"lntf", true, ValueKind::Int},          {"Gold", false, {}},
    };
    for (const Case& c : cases) {
        const KeyRow* row = FindKeyRow(c.key);
        EXPECT_EQ(row != nullptr, c.known) << c.key;
        // Unknown keys carry an empty placeholder kind that must not be compared, and a null row
        // must not be dereferenced after the non-fatal check above.
        if (row && c.known) {
            EXPECT_EQ(row->kind, c.kind) << c.key;
        }
    }
}

class ProfileAccess : public ProfileTest {};

// The fallback comes from the key table and need not be zero: skin reads 1. Reading must not store
// that fallback either, so the store still has no keys afterwards.
TEST_F(ProfileAccess, AbsentKeysReadTheirTableValue) {
    EXPECT_EQ(PlayerProfile::GetInt("skin"), 1);
    EXPECT_EQ(PlayerProfile::GetFloat("HighScore"), 0.0f);
    EXPECT_EQ(PlayerProfile::GetInt("hasRated"), 0);
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 0);
    EXPECT_EQ(PlayerProfile::GetString("Name"), "");
    EXPECT_EQ(PlayerProfile::FireLevel("3"), 0);
    EXPECT_FALSE(PlayerProfile::SkinOwned(4));
    EXPECT_EQ(PlayerProfile::OfferDay("offerStarterPack"), 0);
    EXPECT_TRUE(logged.empty());
    EXPECT_TRUE(store.Keys().empty());

    // Zero differs from skin's fallback of 1, so this proves that a stored zero is not taken for
    // an absent key.
    PlayerProfile::SetInt("skin", 0);
    EXPECT_EQ(PlayerProfile::GetInt("skin"), 0);
    PlayerProfile::SetOfferDay("offerStarterPack", 14);
    EXPECT_EQ(store.GetInt("offerStarterPack"), 14);
    EXPECT_TRUE(logged.empty());
}

TEST_F(ProfileAccess, WrongKindInCodeIsLoggedOnceAndNeverWritten) {
    store.SetInt("gold", 42);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PlayerProfile::GetFloat("gold"), 0.0f);
    EXPECT_FALSE(PlayerProfile::SetString("gold", "43"));
    EXPECT_EQ(store.KindOf("gold"), ValueKind::Int);
    EXPECT_EQ(store.GetInt("gold"), 42);
    ASSERT_EQ(logged.size(), 2u);  // one for the reads, one for the write
    EXPECT_NE(logged[0].find("'gold' is kept as int but was read as float"), std::string::npos) << logged[0];

    EXPECT_EQ(PlayerProfile::GetInt("lntf"), 0);  // existence-only
    PlayerProfile::SetInt("lntf", 1);
    EXPECT_TRUE(PlayerProfile::Has("lntf"));
    EXPECT_EQ(PlayerProfile::GetInt("noSuchKey"), 0);
    EXPECT_EQ(PlayerProfile::GetInt("noSuchKey"), 0);
    // The two earlier lines, plus one for reading lntf and one for noSuchKey, whose second read
    // adds nothing.
    EXPECT_EQ(logged.size(), 4u);
}

// The key table lists spine as a string, yet an int write is accepted without a log line. Reading
// it as a string then gives an empty text until a real string replaces the int.
TEST_F(ProfileAccess, SpineTakesTheMenusIntWrite) {
    EXPECT_TRUE(PlayerProfile::SetInt("spine", 14));
    EXPECT_EQ(PlayerProfile::GetString("spine"), "");
    EXPECT_TRUE(logged.empty());
    EXPECT_TRUE(PlayerProfile::SetString("spine", "26010112000000"));
    EXPECT_EQ(PlayerProfile::GetString("spine"), "26010112000000");
}

// A profile edited by hand or written by a broken build: reads fall back, log once, write nothing.
TEST_F(ProfileAccess, DamagedValuesReadSafelyAndStayAsStored) {
    struct Case {
        const char* text;
        int32_t reads;
        bool logs;
    };
    // Outer blanks, a plus sign and an empty text are accepted quietly, but the whole text must be
    // one int32. 99999999999 overflows and falls back to 0 instead of being cut to the largest
    // int.
    const Case cases[] = {
        {"abc", 0, true}, {"12", 12, false},         {"-4", -4, false},
        {" 7 ", 7, false}, {"+9", 9, false},         {"", 0, false},
        {"1.5", 0, true}, {"99999999999", 0, true}, {"2147483647", 2147483647, false},
        {"-2147483648", INT32_MIN, false},          {"0x10", 0, true}, {"1 2", 0, true},
    };
    for (const Case& c : cases) {
        logged.clear();
        store.SetString("StoryLevel", c.text);
        auto before = StateOf(store);
        for (int frame = 0; frame < 50; ++frame) EXPECT_EQ(PlayerProfile::StoryLevel(), c.reads) << c.text;
        EXPECT_EQ(logged.size(), c.logs ? 1u : 0u) << c.text;
        EXPECT_EQ(StateOf(store), before);
    }

    // The stored kind decides, not the content: "500" would parse, yet gold reads 0. Two reads of
    // gold and one of Name leave two log lines.
    store.SetString("gold", "500");  // a string where an int belongs
    store.SetInt("Name", 3);
    auto before = StateOf(store);
    logged.clear();
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 0);
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 0);
    EXPECT_EQ(PlayerProfile::GetString("Name"), "");
    EXPECT_EQ(logged.size(), 2u);
    EXPECT_EQ(StateOf(store), before);
}

// A level or count read within its range: beyond it the nearer end, logged once per value.
TEST_F(ProfileAccess, ARangedIntReadsAsTheNearerEnd) {
    struct Case {
        int32_t stored, reads;
    } cases[] = {{INT32_MAX, 15}, {INT32_MIN, 0}, {-1, 0}, {0, 0}, {7, 7}, {15, 15}, {16, 15}};
    // INT32_MAX and 16 both read as 15, and each must log its own line because the log is kept per
    // stored value. The stored number itself is not corrected.
    for (const Case& c : cases) {
        logged.clear();
        store.SetInt("winCoef", c.stored);
        auto before = StateOf(store);
        for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(PlayerProfile::GetIntInRange("winCoef", 0, 15), c.reads) << c.stored;
        EXPECT_EQ(logged.size(), c.reads == c.stored ? 0u : 1u) << c.stored;
        EXPECT_EQ(StateOf(store), before);
    }
}

TEST_F(ProfileAccess, StorySceneName) {
    const std::pair<const char*, const char*> fixed[] = {{"1", "1"}, {"17", "17"}, {"abc", "1"}, {"-2", "1"}};
    for (auto [level, scene] : fixed) {
        store.SetString("StoryLevel", level);
        EXPECT_EQ(PlayerProfile::StorySceneName(5, 9), scene) << level;
    }
    // The upper argument is exclusive, so 5 and 9 allow scenes 5 to 8. The call is repeated
    // because the answer may differ each time.
    store.SetString("StoryLevel", "18");
    for (int i = 0; i < 50; ++i) {
        int scene = std::stoi(PlayerProfile::StorySceneName(5, 9));
        EXPECT_GE(scene, 5);
        EXPECT_LE(scene, 8);
    }
}

TEST(NumberText, ShortestFloatText) {
    const std::pair<float, const char*> cases[] = {
        {5.0f, "5"},       {-3.0f, "-3"},        {0.1f, "0.1"},   {18.5f, "18.5"},
        {0.001f, "0.001"}, {1e10f, "1e+10"},     {-0.0f, "-0"},   {123456.0f, "123456"},
    };
    // Negative zero compares equal to zero, so only the text check notices a lost sign; the parse
    // check covers the round trip of the other values.
    for (auto [value, text] : cases) {
        EXPECT_EQ(FloatText(value), text);
        EXPECT_EQ(ParseFloat32(text), value) << text;
    }
    for (const char* junk : {"inf", "nan", "-inf", "0x1p3", "1e39", "", "-", "1e", "5,5"})
        EXPECT_FALSE(ParseFloat32(junk).has_value()) << junk;
}

}  // namespace
}  // namespace sk::test
