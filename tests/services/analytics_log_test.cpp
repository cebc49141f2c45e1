/*
 * Sends events, revenue records and user properties through the two analytics services and reads
 * the JSON lines back from a temporary file. The fixture fixes the clock so that timestamps can be
 * compared exactly, and its file member redirects the shared log for the length of one test. Event
 * records wait in a buffer, so those tests flush before they read, while impression records reach
 * the file at once. Other tests put an unwritable path, a special file or an oversized one in the
 * way and check what is dropped, appended or rotated.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/rotating_file.h"
#include "platform/scene/engine.h"
#include "platform/services/analytics_service.h"
#include "platform/services/clock.h"
#include "platform/services/impression_analytics.h"
#include "tests/services/analytics_file.h"
#include "tests/support/nonregular_files.h"

namespace sk {
namespace {

// The file member is built before SetUp and destroyed after TearDown, so the redirected path
// covers the whole test. It clears the pending records at both ends, which keeps one test's
// leftovers out of the next one's file.
class AnalyticsLogTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::Fix(1714564800); }  // 2024-05-01 12:00:00 UTC
    void TearDown() override { Clock::Release(); }
    test::AnalyticsFile file;
    AnalyticsService& events = AnalyticsService::Instance();
};

TEST_F(AnalyticsLogTest, EventsAreTypedJsonLinesWrittenOnFlush) {
    events.ReportEvent("LevelStart", {AnalyticsParam::Int("3", 1)});
    events.ReportEvent("Mixed", {AnalyticsParam::Text("b", "x"), AnalyticsParam::Real("a", 0.25),
                                 AnalyticsParam::Int("c", -7)});
    events.ReportEvent("Bare");
    EXPECT_TRUE(file.Lines().empty());  // buffered until asked
    events.Flush();

    auto lines = file.Lines();
    ASSERT_EQ(lines.size(), 3u);
    const auto& first = lines[0];
    EXPECT_EQ(first["time"], "2024-05-01T12:00:00Z");
    EXPECT_EQ(first["service"], "events");
    EXPECT_EQ(first["record"], "event");
    EXPECT_EQ(first["name"], "LevelStart");
    // Comparing parsed JSON ignores the order of keys inside an object but not the order of array
    // elements. The key "3" stays a string although it looks like a number.
    EXPECT_EQ(first["params"], nlohmann::json::parse(R"([{"key":"3","type":"int","value":1}])"));
    // Parameters keep the order they were given in, each with its type.
    EXPECT_EQ(lines[1]["params"], nlohmann::json::parse(R"([{"key":"b","type":"string","value":"x"},
        {"key":"a","type":"float","value":0.25},{"key":"c","type":"int","value":-7}])"));
    // empty() is true for an empty array and for null, so either form of having no parameters
    // passes.
    EXPECT_TRUE(lines[2]["params"].empty());
}

TEST_F(AnalyticsLogTest, RevenueRecordsHaveTheirOwnType) {
    // The amount is a whole number of millionths, so 1234567 means 1.234567 EUR and compares
    // without rounding.
    events.ReportAdRevenue({1234567, "EUR", "interstitial", ""});
    events.Flush();
    auto r = file.Where("events", "revenue");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["micros"], 1234567);
    EXPECT_EQ(r[0]["currency"], "EUR");
    EXPECT_EQ(r[0]["format"], "interstitial");
    // An empty placement is still written: a missing key would read as null, which does not equal
    // "".
    EXPECT_EQ(r[0]["placement"], "");
}

TEST_F(AnalyticsLogTest, SwitchedOffNothingIsWritten) {
    AnalyticsLog::SetEnabledOverride(false);
    events.ReportEvent("LevelStart");
    events.ReportAdRevenue({1, "USD", "banner", ""});
    // Without this flush the file would be empty even if the records had been buffered.
    events.Flush();
    EXPECT_TRUE(file.Lines().empty());
}

TEST_F(AnalyticsLogTest, BadInputIsRefusedOrRepairedWithoutLosingTheFile) {
    std::vector<std::string> logged;
    // The sink holds a reference to the local vector, so it has to be removed before the test
    // returns.
    log::SetSink([&](LogLevel, const std::string& l) { logged.push_back(l); });
    events.ReportEvent("");                                            // refused, with a line
    events.ReportEvent("Odd", {AnalyticsParam::Text("k", "\xff\xfe")});  // not UTF-8: replaced
    events.Flush();
    log::SetSink(nullptr);
    auto lines = file.Lines();
    // One line: the unnamed event left nothing, and the malformed text did not cost its event the
    // record.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "Odd");
    EXPECT_FALSE(logged.empty());
}

TEST_F(AnalyticsLogTest, UnwritableFileDropsTheRecordsWithALogLine) {
    // Folders cannot be created under /proc even by root, so the write fails whoever runs the
    // test.
    AnalyticsLog::SetPath("/proc/sk-no-such-place/analytics.jsonl");
    std::vector<std::string> logged;
    log::SetSink([&](LogLevel, const std::string& l) { logged.push_back(l); });
    events.ReportEvent("Lost");
    EXPECT_FALSE(AnalyticsLog::Flush());
    log::SetSink(nullptr);
    // A failed flush empties the buffer too, so records do not pile up while the path stays
    // unwritable.
    EXPECT_EQ(AnalyticsLog::pending(), 0u);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("cannot write"), std::string::npos);
}

// A FIFO, a folder or a device in the file's place drops the records with a reason at once; a
// link to a file appends to it; a file past the bound is rotated.
TEST_F(AnalyticsLogTest, SpecialFilesInItsPlaceNeitherWaitNorAreReplaced) {
    std::vector<std::string> logged;
    log::SetSink([&](LogLevel, const std::string& l) { logged.push_back(l); });
    for (const test::SpecialCase& c : test::kSpecialFiles) {
        SCOPED_TRACE(c.name);
        test::HangGuard guard;
        // Clears what the previous case left: the file itself, its rotated copy and the target of
        // a link. Paths that do not exist are no error here.
        for (const char* suffix : {"", ".1", ".target"}) std::filesystem::remove_all(file.path + suffix);
        test::MakeSpecial(c.kind, file.path, RotatingFile::kDefaultMaxBytes, "{\"before\":1}\n");
        logged.clear();
        AnalyticsLog::SetPath(file.path);  // each case is reported afresh
        events.ReportEvent("Special");
        // A plain blocking open of a FIFO for writing waits for a reader, and none ever comes
        // here.
        bool written = AnalyticsLog::Flush();
        if (c.kind == test::Special::LinkToRegular) {
            EXPECT_TRUE(written);
            EXPECT_EQ(file.Lines().size(), 2u);
        } else if (c.kind == test::Special::OverBound) {
            EXPECT_TRUE(written);
            // The prepared file is one byte past the bound. It moves aside whole, and the new file
            // holds just the new record.
            EXPECT_EQ(std::filesystem::file_size(file.path + ".1"), RotatingFile::kDefaultMaxBytes + 1);
            EXPECT_EQ(file.Lines().size(), 1u);
        } else {
            EXPECT_FALSE(written);
            ASSERT_FALSE(logged.empty());
            EXPECT_NE(logged.back().find(c.says), std::string::npos) << logged.back();
            EXPECT_FALSE(std::filesystem::is_regular_file(file.path));
        }
    }
    log::SetSink(nullptr);
}

TEST_F(AnalyticsLogTest, TheFileRotatesAtItsBoundKeepingTheOneBefore) {
    const std::string big(100000, 'x');
    const size_t bound = RotatingFile::kDefaultMaxBytes;
    // Runs for about two and a half bounds, so the file rotates at least twice and the second
    // rotation has to replace the first ".1". The 40 is a low estimate of the JSON around the
    // text.
    for (size_t written = 0; written < 2 * bound + bound / 2; written += big.size() + 40) {
        events.ReportEvent("Big", {AnalyticsParam::Text("k", big)});
        AnalyticsLog::Flush();
    }
    EXPECT_LE(std::filesystem::file_size(file.path), bound);
    EXPECT_LE(std::filesystem::file_size(file.path + ".1"), bound);
    EXPECT_FALSE(std::filesystem::exists(file.path + ".2"));
    for (const auto& line : file.Lines()) EXPECT_EQ(line["name"], "Big");  // whole records only
}

TEST_F(AnalyticsLogTest, ImpressionServiceAnswersItsCheckNextFrameAndHonoursCollection) {
    Engine engine;
    ImpressionAnalytics& s = ImpressionAnalytics::Get();
    int answers = 0;
    s.CheckAndFixDependencies([&](DependencyStatus st) { answers += st == DependencyStatus::Available; });
    // The callback must not run inside the call itself; the frame below delivers it.
    EXPECT_EQ(answers, 0);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(answers, 1);

    s.SetUserProperty("sign_up_method", "Google");
    s.LogEvent("ad_impression", {AnalyticsParam::Real("value", 1.5)});
    s.SetCollectionEnabled(false);
    s.LogEvent("ad_impression", {AnalyticsParam::Real("value", 2.5)});  // dropped

    // Written at once, without a flush.
    auto impressions = file.Where("impressions", "event", "ad_impression");
    ASSERT_EQ(impressions.size(), 1u);
    // The value tells the two events apart: 1.5 was logged before collection was switched off, 2.5
    // after.
    EXPECT_EQ(impressions[0]["params"][0]["value"], 1.5);
    auto props = file.Where("impressions", "user_property");
    ASSERT_EQ(props.size(), 1u);
    EXPECT_EQ(props[0]["name"], "sign_up_method");
    EXPECT_EQ(props[0]["value"], "Google");
    EXPECT_EQ(s.userProperties().at("sign_up_method"), "Google");
}

}  // namespace
}  // namespace sk
