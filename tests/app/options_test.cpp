/*
 * Checks that command-line arguments become an Options value or one exact error text. ParseOptions
 * takes the arguments as a list and returns both parts in a ParseResult, where an empty error
 * means the options can be used. The tests cover plain values, calendar days and the duel
 * settings, including defaults and one option that depends on another. Refusals are compared as
 * whole strings, so a change of wording in the parser has to be repeated in these tables.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace sk::app {
namespace {

TEST(Options, ParsesEveryOption) {
    ParseResult r = ParseOptions({"--headless", "--autoplay", "--scene", "1Survival", "--frames", "600", "--seed", "7",
                                  "--screenshot", "a.png", "--profile", "/tmp/p.db", "--stats", "--fps", "30"});
    // The error is asserted first, because the option values mean little once parsing has failed.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.stats);
    EXPECT_EQ(r.options.fps, 30);
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.scene, "1Survival");
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_EQ(r.options.profile, "/tmp/p.db");
}

TEST(Options, RefusesBadInputWithAReason) {
    // The rows cover a missing value, a value of the wrong form, an empty path and an unknown
    // option. In the --scene row the next option is not swallowed as a scene name, so the value
    // counts as missing.
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--frames"}, "--frames needs a number of frames"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, not \"-3\""},
        {{"--frames", "12x"}, "--frames needs a whole number of frames, not \"12x\""},
        {{"--seed", "seven"}, "--seed needs a non-negative whole number, not \"seven\""},
        {{"--scene", "--headless"}, "--scene needs a scene name"},
        {{"--profile", ""}, "--profile needs a file path, not an empty one"},
        {{"--import-profile", ""}, "--import-profile needs a file name, not an empty one"},
        {{"--fps", "0"}, "--fps needs a whole number from 1 to 1000, not \"0\""},
        {{"--fps", "60.5"}, "--fps needs a whole number from 1 to 1000, not \"60.5\""},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
    };
    // The label is the option itself, args[0], because the first row has no second argument to
    // print.
    for (const Case& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args[0];
}

TEST(Options, TakesADayThatExistsAndRefusesOthers) {
    // 2028 is a leap year, so 29 February exists; the same day in 2027 is among the refused ones
    // below.
    ParseResult ok = ParseOptions({"--date", "2028-02-29"});
    ASSERT_EQ(ok.error, "");
    ASSERT_TRUE(ok.options.date);
    EXPECT_EQ(ok.options.date->year, 2028);
    EXPECT_EQ(ok.options.date->month, 2);
    EXPECT_EQ(ok.options.date->day, 29);
    // The first three have the right shape but name no real day: 2027 is no leap year, there is no
    // month 13, and April has 30 days. The others fail on shape, such as a month without its
    // leading zero or a year of two digits.
    for (const char* bad : {"2027-02-29", "2026-13-01", "2026-04-31", "2026-4-1", "26-04-01", "2026/04/01", "tomorrow"})
        EXPECT_EQ(ParseOptions({"--date", bad}).error,
                  std::string("--date needs a calendar day as YYYY-MM-DD, not \"") + bad + "\"")
            << bad;
}

TEST(Options, TakesTheDuelsMapLevelsAndRounds) {
    // A single level applies to both sides, so "4" sets left and right to 4, while "0,9" below
    // gives 0 to the left and 9 to the right.
    ParseResult one = ParseOptions({"--duel-map", "31", "--ai-level", "4", "--rounds", "3"});
    ASSERT_EQ(one.error, "");
    EXPECT_EQ(one.options.duelMap, 31);
    EXPECT_EQ(one.options.aiLeft, 4);
    EXPECT_EQ(one.options.aiRight, 4);
    EXPECT_EQ(one.options.rounds, 3);
    ParseResult two = ParseOptions({"--ai-level", "0,9"});
    ASSERT_EQ(two.error, "");
    EXPECT_EQ(two.options.aiLeft, 0);
    EXPECT_EQ(two.options.aiRight, 9);
    EXPECT_EQ(ParseOptions({}).options.rounds, 1);
    // A value may start with a minus sign: -1 is taken as the survival map, while -2 is refused as
    // out of range.
    ParseResult survival = ParseOptions({"--duel-map", "-1"});
    ASSERT_EQ(survival.error, "");
    EXPECT_EQ(survival.options.duelMap, -1);
    EXPECT_NE(ParseOptions({}).options.duelMap, -1);  // no survival run unless asked for
    // Here -1 stands for no choice made. It cannot be 0, because 0 is a real choice, the endless
    // match.
    EXPECT_EQ(ParseOptions({}).options.duelMatch, -1) << "the menu's match unless one is asked for";
    EXPECT_EQ(ParseOptions({"--duel-match", "5"}).options.duelMatch, 5);
    EXPECT_EQ(ParseOptions({"--duel-match", "0"}).options.duelMatch, 0);
    ParseResult dressed = ParseOptions({"--duel-accessories", "3,0"});
    ASSERT_EQ(dressed.error, "");
    EXPECT_EQ(dressed.options.accessoryLeft, 3);
    EXPECT_EQ(dressed.options.accessoryRight, 0);
    // --headless is part of this line because --duel-ladder is refused without it, as the last row
    // of the table shows.
    ParseResult filtered = ParseOptions({"--headless", "--league-maps", "0,4,28", "--duel-ladder", "2"});
    ASSERT_EQ(filtered.error, "");
    EXPECT_EQ(filtered.options.leagueMaps, (std::vector<int>{0, 4, 28}));
    EXPECT_EQ(filtered.options.duelLadder, 2);
    // Lists are checked item by item, yet the message quotes the whole argument: "4,21" fails for
    // the excluded 21 and "4,,28" for its empty item. A trailing comma, as in "3,", is refused as
    // well.
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--duel-map", "32"}, "--duel-map needs a map index from -1 (survival) to 31, not \"32\""},
        {{"--duel-map", "-2"}, "--duel-map needs a map index from -1 (survival) to 31, not \"-2\""},
        {{"--ai-level", "10"}, "--ai-level needs a level from 0 to 9, or two as L,R, not \"10\""},
        {{"--ai-level", "3,"}, "--ai-level needs a level from 0 to 9, or two as L,R, not \"3,\""},
        {{"--ai-level", "1,2,3"}, "--ai-level needs a level from 0 to 9, or two as L,R, not \"1,2,3\""},
        {{"--rounds", "0"}, "--rounds needs a whole number of rounds from 1, not \"0\""},
        {{"--duel-match", "4"}, "--duel-match needs 3, 5 or 0 (endless), not \"4\""},
        {{"--duel-match", "-3"}, "--duel-match needs 3, 5 or 0 (endless), not \"-3\""},
        {{"--duel-accessories", "12"}, "--duel-accessories needs an accessory number from 0 to 11, or two as L,R, not \"12\""},
        {{"--league-maps", "4,21"}, "--league-maps needs map indexes from 0 to 31 (not 21) as A,B,C, not \"4,21\""},
        {{"--league-maps", "4,,28"}, "--league-maps needs map indexes from 0 to 31 (not 21) as A,B,C, not \"4,,28\""},
        {{"--league-maps", "32"}, "--league-maps needs map indexes from 0 to 31 (not 21) as A,B,C, not \"32\""},
        {{"--duel-ladder", "0"}, "--duel-ladder needs a positive whole number of rounds, not \"0\""},
        {{"--duel-ladder", "5"}, "--duel-ladder runs only with --headless"},
    };
    // Each row here has a value, so args[1] exists and tells apart the rows that share an option.
    for (const Case& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args[1];
}

}  // namespace
}  // namespace sk::app
