/*
 * Passes addresses to UrlOpener and checks its verdict, the list it records and the log line left
 * when the launcher cannot be found. Record-only mode, PATH and the log sink belong to the whole
 * process, so each test puts back what it changed.
 */
#include "platform/services/url_opener.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/core/log.h"

namespace {

TEST(UrlOpener, OnlyWebAndMailAddressesPass) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c#d", true},
        {"mailto:support@example.com", true},
        {"https://例え.jp/ページ", true},
        {"", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"--help", false},
        {"example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--version", false},
        {" https://example.com", false},
        {"https://example.com/$(reboot)", true},  // harmless: no shell ever reads it
    };
    sk::UrlOpener::SetRecordOnly(true);
    sk::UrlOpener::ClearRecorded();
    std::vector<std::string> expected;
    for (const auto& [url, ok] : cases) {
        EXPECT_EQ(sk::UrlOpener::Open(url), ok) << url;
        // Filled in table order, so the comparison after the loop also shows that refused
        // addresses left no record and accepted ones were recorded unchanged.
        if (ok) expected.push_back(url);
    }
    EXPECT_EQ(sk::UrlOpener::recorded(), expected);
    sk::UrlOpener::SetRecordOnly(false);
}

TEST(UrlOpener, MissingLauncherIsReportedNotFatal) {
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", "/nonexistent-skirmora", 1);
    std::vector<std::string> lines;
    sk::log::SetSink([&](sk::LogLevel, const std::string& l) { lines.push_back(l); });
    EXPECT_FALSE(sk::UrlOpener::Open("https://example.com"));
    // The sink refers to the local lines, and a failed ASSERT leaves the test at once, so sink and
    // PATH are restored before the first ASSERT.
    sk::log::SetSink(nullptr);
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("xdg-open"), std::string::npos) << lines[0];
}

}  // namespace
