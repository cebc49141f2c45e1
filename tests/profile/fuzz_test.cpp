// The readers over arbitrary bytes: they must never crash, never write, and stay within their
// promises. A fixed seed keeps every run the same.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/random.h"
#include "profile/first_start.h"
#include "profile/item_store.h"
#include "profile/number_text.h"
#include "profile/profile_transfer.h"
#include "tests/profile/profile_test_support.h"

namespace sk::test {
namespace {

// Mostly characters that matter to the parsers, sometimes any byte.
std::string Bytes(Random& rng, int maxLen) {
    static const std::string alphabet = "0123456789;;;;--+.eEcrafted x\t";
    std::string s(static_cast<size_t>(rng.Range(0, maxLen + 1)), '\0');
    for (char& c : s)
        c = rng.Range(0, 4) == 0 ? static_cast<char>(rng.Range(0, 256))
                                 : alphabet[static_cast<size_t>(rng.Range(0, static_cast<int>(alphabet.size())))];
    return s;
}

class Fuzz : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        log::SetConsoleLevel(LogLevel::Error);  // thousands of damaged values would flood the output
    }
    void TearDown() override {
        log::SetConsoleLevel(LogLevel::Info);
        ProfileTest::TearDown();
    }
};

TEST_F(Fuzz, TextParsers) {
    Random rng(12345);
    for (int i = 0; i < 5000; ++i) {
        const std::string s = Bytes(rng, 40);
        if (auto n = ParseInt32(s)) {
            EXPECT_EQ(ParseInt32(std::to_string(*n)), n);
        }
        if (auto f = ParseFloat32(s)) {
            EXPECT_EQ(ParseFloat32(FloatText(*f)), f) << s;
        }
        if (IsItemNumber(s)) {
            EXPECT_EQ(std::to_string(*ParseInt32(s)), s);
        }

        std::string problem;
        ItemCode code = ParseItemCode(s, 34, &problem);
        ASSERT_GE(code.templateNumber, 0);
        ASSERT_LT(code.templateNumber, 34);
        EXPECT_EQ(problem.find('\n'), std::string::npos);
        // A code read back from its own text is clean and the same.
        std::string again;
        EXPECT_EQ(ParseItemCode(FormatItemCode(code), 34, &again), code) << s;
        EXPECT_EQ(again, "");

        for (const std::string& e : SplitItemList(s)) {
            ASSERT_FALSE(e.empty());
            ASSERT_EQ(e.find(';'), std::string::npos);
        }
    }
}

// Random damage in the stored keys the game reads most; every reader runs and nothing is written.
TEST_F(Fuzz, ProfileReadersOverDamagedKeys) {
    Random rng(777);
    const char* keys[] = {"items", "weapon", "StoryLevel", "lastItem", "1", "2", "f1", "gold", "skin", "HighScore"};
    for (int i = 0; i < 2000; ++i) {
        store.DeleteAll();
        for (const char* k : keys) {
            switch (rng.Range(0, 4)) {
                case 0: store.SetString(k, Bytes(rng, 24)); break;
                case 1: store.SetInt(k, static_cast<int32_t>(rng.NextU64())); break;
                case 2: store.SetFloat(k, rng.Range(-1e6f, 1e6f)); break;
                default: break;  // absent
            }
        }
        const auto before = StateOf(store);
        for (const std::string& n : ListedItems()) {
            ItemCode c = ReadItemCode(n, 34);
            ASSERT_LT(c.templateNumber, 34);
            PlayerProfile::FireLevel(n);
        }
        EquippedItem e = ReadEquippedItem(34);
        ASSERT_GE(e.code.templateNumber, 0);
        PlayerProfile::StoryLevel();
        PlayerProfile::GetInt("gold");
        PlayerProfile::GetInt("skin");
        PlayerProfile::GetFloat("HighScore");
        ASSERT_EQ(StateOf(store), before);
    }
}

// Imports of damaged exports: each either fails leaving the profile as it was, or succeeds and
// exports back to what it read.
TEST_F(Fuzz, ImportOfDamagedFiles) {
    char tmpl[] = "/tmp/sk-fuzz-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl, good = dir + "/good.json", bad = dir + "/bad.json";
    RunFirstStart();
    store.SetFloat("HighScore", 12.25f);
    ASSERT_TRUE(ExportProfile(store, good).ok);
    std::string text;
    {
        std::ifstream in(good, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    Random rng(99);
    int imported = 0;
    for (int i = 0; i < 400; ++i) {
        std::string damaged = text;
        for (int edits = rng.Range(1, 4); edits > 0; --edits) {
            size_t at = static_cast<size_t>(rng.Range(0, static_cast<int>(damaged.size())));
            switch (rng.Range(0, 3)) {
                case 0: damaged[at] = static_cast<char>(rng.Range(0, 256)); break;
                case 1: damaged.erase(at, static_cast<size_t>(rng.Range(1, 8))); break;
                default: damaged.insert(at, Bytes(rng, 4)); break;
            }
        }
        std::ofstream(bad, std::ios::binary | std::ios::trunc) << damaged;
        KeyValueStore target;
        target.SetInt("marker", 1);
        ProfileTransferResult r = ImportProfile(target, bad);
        if (!r.ok) {
            ASSERT_EQ(target.Keys().size(), 1u) << damaged;
            ASSERT_EQ(target.GetInt("marker"), 1);
            continue;
        }
        ++imported;
        ASSERT_TRUE(ExportProfile(target, dir + "/again.json").ok);
        KeyValueStore back;
        ASSERT_TRUE(ImportProfile(back, dir + "/again.json").ok);
        ASSERT_EQ(StateOf(back), StateOf(target));
    }
    EXPECT_GT(imported, 0);  // some edits land in values and still make a valid file
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sk::test
