#include "platform/services/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"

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
        sk::log::SetSink(nullptr);
        sk::Settings::Reset();
        std::filesystem::remove_all(dir);
    }
    std::string Write(const std::string& text) {
        std::string p = dir + "/settings.json";
        std::ofstream(p) << text;
        return p;
    }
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
    EXPECT_EQ(sk::Settings::Get("volume", 0.5f), 1.0f);
    EXPECT_FALSE(sk::Settings::Get("ads", true));
    EXPECT_EQ(sk::Settings::Get("storeUrl", "https://store.example"), "https://store.example");
    EXPECT_TRUE(lines.empty());
}

TEST_F(SettingsFile, WrongTypeFallsBackAndIsReportedOnce) {
    sk::Settings::Load(Write(R"({"probeTimeout": "3", "huge": 4294967295, "ads": 1})"));
    EXPECT_EQ(sk::Settings::Get("probeTimeout", 5), 5);
    EXPECT_EQ(sk::Settings::Get("probeTimeout", 5), 5);
    EXPECT_EQ(sk::Settings::Get("huge", 7), 7);
    EXPECT_TRUE(sk::Settings::Get("ads", true));
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(SettingsFile, MalformedOrMissingFileLogsOneLineAndUsesDefaults) {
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
    sk::Settings::Reset();
    EXPECT_EQ(sk::Settings::Get("storeUrl", "none"), "https://store.example/skirmora");
    unsetenv("SKIRMORA_DATA_DIR");
}

}  // namespace
