/*
 * Checks that settings read from a JSON file come back with the right type and range, that
 * anything unusable gives the caller's default, and that saved choices reach the file without
 * losing its other values. Most tests write a file, load it, then read keys through Get, whose
 * default argument also picks the type. The settings are static state shared by the whole process,
 * so the fixture resets them after each test. A log sink gathers lines, because how often a
 * problem is reported is checked as well as the value returned.
 */
#include "platform/services/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "tests/support/nonregular_files.h"

namespace {

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/sk-settings-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        sk::log::SetSink([this](sk::LogLevel, const std::string& l) { lines.push_back(l); });
    }
    void TearDown() override {
        // The sink's lambda holds this fixture's address, so it is taken out before the fixture
        // and its lines are gone.
        sk::log::SetSink(nullptr);
        sk::Settings::Reset();
        std::filesystem::remove_all(dir);
    }
    // Returns the path so that a call can stand directly inside Load. The unnamed stream closes at
    // the end of its statement, so the text is complete on disk by then.
    std::string Write(const std::string& text) {
        std::string p = dir + "/settings.json";
        std::ofstream(p) << text;
        return p;
    }
    // One key for each type that Get is asked for: string, int, float and bool. It holds only
    // while none of the four keys has a loaded value, and the reads must not log, since callers
    // count lines afterwards.
    void ExpectDefaults() {
        EXPECT_EQ(sk::Settings::Get("privacyUrl", "https://default.example/privacy"), "https://default.example/privacy");
        EXPECT_EQ(sk::Settings::Get("probeTimeout", 5), 5);
        EXPECT_EQ(sk::Settings::Get("volume", 0.5f), 0.5f);
        EXPECT_TRUE(sk::Settings::Get("ads", true));
    }
    std::string dir;
    std::vector<std::string> lines;
};

TEST_F(SettingsFile, ValuesFromTheFileAndDefaultsForTheRest) {
    EXPECT_TRUE(sk::Settings::Load(Write(R"({
        // comments are allowed
        "privacyUrl": "https://skirmora.example/privacy",
        "probeTimeout": 3, "volume": 1, "ads": false, "unused": [1, 2]
    })")));
    EXPECT_EQ(sk::Settings::Get("privacyUrl", "x"), "https://skirmora.example/privacy");
    EXPECT_EQ(sk::Settings::Get("probeTimeout", 5), 3);
    // The file holds the integer 1; a float read accepts it, so whole numbers need no decimal
    // point.
    EXPECT_EQ(sk::Settings::Get("volume", 0.5f), 1.0f);
    EXPECT_FALSE(sk::Settings::Get("ads", true));
    EXPECT_EQ(sk::Settings::Get("storeUrl", "https://store.example"), "https://store.example");
    EXPECT_TRUE(lines.empty());
}

TEST_F(SettingsFile, WrongTypeFallsBackAndIsReportedOnce) {
    // A string is not taken for a number, nor 1 for true, and 4294967295 is beyond the largest
    // 32-bit int, 2147483647. Three bad keys give three lines although probeTimeout is read twice.
    sk::Settings::Load(Write(R"({"probeTimeout": "3", "huge": 4294967295, "ads": 1})"));
    EXPECT_EQ(sk::Settings::Get("probeTimeout", 5), 5);
    EXPECT_EQ(sk::Settings::Get("probeTimeout", 5), 5);
    EXPECT_EQ(sk::Settings::Get("huge", 7), 7);
    EXPECT_TRUE(sk::Settings::Get("ads", true));
    EXPECT_EQ(lines.size(), 3u);
}

// A timeout of 0 or below means "never" to the web client and 1e30 s is no number of
// milliseconds: a ranged number reads as the nearer end, and a number beyond a float as the default.
TEST_F(SettingsFile, ARangedNumberReadsWithinItsBounds) {
    // With the range 0.5 to 30 and the default 5, "-1e30" reads as 0.5 and "2147483647" as 30,
    // while "1e300" exceeds a float (about 3.4e38) and reads as 5, as does the quoted "3". The end
    // value 30 itself is in range and logs nothing.
    struct Case {
        const char* stored;
        float read;
        bool logged;  // once
    } cases[] = {{"0", 0.5f, true},     {"-1", 0.5f, true}, {"0.0001", 0.5f, true}, {"1e30", 30, true},
                 {"-1e30", 0.5f, true}, {"1e300", 5, true}, {"3", 3, false},        {"30", 30, false},
                 {"\"3\"", 5, true},    {"2147483647", 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        lines.clear();
        // Loading afresh also renews the once-only report: the same key is expected to log again
        // in the next case.
        ASSERT_TRUE(sk::Settings::Load(Write(std::string(R"({"probeTimeout": )") + c.stored + "}")));
        EXPECT_EQ(sk::Settings::Get("probeTimeout", 5.0f, 0.5f, 30.0f), c.read);
        // The second read must give the same value without adding a line.
        EXPECT_EQ(sk::Settings::Get("probeTimeout", 5.0f, 0.5f, 30.0f), c.read);
        EXPECT_EQ(lines.size(), c.logged ? 1u : 0u);
    }
}

TEST_F(SettingsFile, MalformedOrMissingFileLogsOneLineAndUsesDefaults) {
    // An object cut short, an array, a bare string and bytes that are not UTF-8: valid JSON is
    // refused too unless its top level is an object.
    for (const char* text : {"{\"privacyUrl\": \"https://x\",", "[1, 2, 3]", "\"just text\"", "\xff\xfe"}) {
        SCOPED_TRACE(text);
        lines.clear();
        EXPECT_FALSE(sk::Settings::Load(Write(text)));
        ExpectDefaults();
        EXPECT_EQ(lines.size(), 1u);
    }
    lines.clear();
    EXPECT_FALSE(sk::Settings::Load(dir + "/absent.json"));
    ExpectDefaults();
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(SettingsFile, FirstGetReadsTheDataFolder) {
    setenv("SKIRMORA_DATA_DIR", dir.c_str(), 1);
    Write(R"({"storeUrl": "https://store.example/skirmora"})");
    // Forgets whatever is loaded, so that the Get below has to find the file by itself through the
    // variable set above.
    sk::Settings::Reset();
    EXPECT_EQ(sk::Settings::Get("storeUrl", "none"), "https://store.example/skirmora");
    // The variable belongs to the whole process, and later tests must not be pointed at a folder
    // that TearDown removes.
    unsetenv("SKIRMORA_DATA_DIR");
}

}  // namespace

namespace {

// The player's choices are written into the same file: the other values survive, the file reads
// back the same, and a missing file is created.
TEST_F(SettingsFile, SavedChoicesReadBackAndKeepTheOtherValues) {
    for (bool fileThere : {true, false}) {
        std::string path = dir + "/settings.json";
        std::filesystem::remove(path);
        if (fileThere) Write(R"({"privacyUrl": "https://skirmora.example/privacy"})");
        sk::Settings::Load(path);
        sk::Settings::Set("soundVolume", 0.9f);
        sk::Settings::Set("fullscreen", true);
        ASSERT_TRUE(sk::Settings::Save()) << fileThere;
        // Without this the values could come from memory and the test would say nothing about the
        // file.
        sk::Settings::Reset();
        ASSERT_TRUE(sk::Settings::Load(path));
        EXPECT_EQ(sk::Settings::Get("soundVolume", 1.0f), 0.9f);
        EXPECT_TRUE(sk::Settings::Get("fullscreen", false));
        EXPECT_EQ(sk::Settings::Get("privacyUrl", "none"), fileThere ? "https://skirmora.example/privacy" : "none");
        // Saving must leave no temporary file behind, whether it replaced a file or created one.
        for (const auto& e : std::filesystem::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
}

// A file the game cannot read may hold what its owner typed by hand: saving leaves it whole.
TEST_F(SettingsFile, ADamagedFileIsNotOverwritten) {
    const std::string damaged = R"({"privacyUrl": "https://skirmora.example/privacy", )";
    std::string path = Write(damaged);
    sk::Settings::Load(path);
    sk::Settings::Set("fullscreen", true);
    EXPECT_FALSE(sk::Settings::Save());
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, damaged);
    EXPECT_TRUE(sk::Settings::Get("fullscreen", false));  // the choice still holds for this run
}

// Whatever stands in the file's place is refused at once with its reason and left as it is; a
// link to a file is read through.
TEST_F(SettingsFile, SpecialFilesAreRefusedAtOnceAndLeftAlone) {
    const std::string path = dir + "/settings.json";
    for (const sk::test::SpecialCase& c : sk::test::kSpecialFiles) {
        SCOPED_TRACE(c.name);
        sk::test::HangGuard guard;
        for (const char* suffix : {"", ".target"}) std::filesystem::remove_all(path + suffix);
        sk::test::MakeSpecial(c.kind, path, 1 << 20, R"({"probeTimeout": 7})");
        lines.clear();
        bool read = sk::Settings::Load(path);
        if (c.kind == sk::test::Special::LinkToRegular) {
            EXPECT_TRUE(read);
            EXPECT_EQ(sk::Settings::Get("probeTimeout", 5), 7);
            // The link case ends here: its file was read, so the refusals below do not apply to
            // it.
            continue;
        }
        EXPECT_FALSE(read);
        ExpectDefaults();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        // Gives Save a changed value to write, so that its refusal is tested with a choice
        // pending.
        sk::Settings::Set("fullscreen", true);
        EXPECT_FALSE(sk::Settings::Save());
        if (c.kind == sk::test::Special::OverBound) EXPECT_EQ(std::filesystem::file_size(path), (1u << 20) + 1);
        else EXPECT_FALSE(std::filesystem::is_regular_file(path));
    }
}

}  // namespace
