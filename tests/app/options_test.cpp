#include <gtest/gtest.h>

#include "app/options.h"

namespace sk::app {
namespace {

TEST(Options, ParsesEveryOption) {
    ParseResult r = ParseOptions({"--headless", "--autoplay", "--scene", "1Survival", "--frames", "600", "--seed", "7",
                                  "--screenshot", "a.png", "--profile", "/tmp/p.db"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.scene, "1Survival");
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_EQ(r.options.profile, "/tmp/p.db");
}

TEST(Options, RefusesBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--frames"}, "--frames needs a number of frames"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, not \"-3\""},
        {{"--frames", "12x"}, "--frames needs a whole number of frames, not \"12x\""},
        {{"--seed", "seven"}, "--seed needs a non-negative whole number, not \"seven\""},
        {{"--scene", "--headless"}, "--scene needs a scene name"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args[0];
}

TEST(Options, TakesADayThatExistsAndRefusesOthers) {
    ParseResult ok = ParseOptions({"--date", "2028-02-29"});
    ASSERT_EQ(ok.error, "");
    ASSERT_TRUE(ok.options.date);
    EXPECT_EQ(ok.options.date->year, 2028);
    EXPECT_EQ(ok.options.date->month, 2);
    EXPECT_EQ(ok.options.date->day, 29);
    for (const char* bad : {"2027-02-29", "2026-13-01", "2026-04-31", "2026-4-1", "26-04-01", "2026/04/01", "tomorrow"})
        EXPECT_EQ(ParseOptions({"--date", bad}).error,
                  std::string("--date needs a calendar day as YYYY-MM-DD, not \"") + bad + "\"")
            << bad;
}

}  // namespace
}  // namespace sk::app
