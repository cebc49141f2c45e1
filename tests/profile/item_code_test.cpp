// The item code, its tiers and the statistics an item gives its weapon.
#include "profile/item_code.h"

#include <gtest/gtest.h>

#include <cmath>

#include "profile/number_text.h"

namespace sk {
namespace {
// Checks the path of an item code from text to fields and back, then what those fields do to tier,
// tint, weapon statistics and panel figures. Parsing gives a usable code for damaged text too, and
// reports the damage through a separate string. The constant is the catalogue size handed to the
// parser: template numbers run from 0 to 33.
constexpr int kCatalogue = 34;

TEST(ItemCode, TemplateAndCraftedCodesRoundTrip) {
    EXPECT_EQ(TemplateItemCode(1), "1;0;0;0;0;0;0;0;0");
    ItemCode fresh = ParseItemCode(TemplateItemCode(12), kCatalogue);
    EXPECT_EQ(fresh, ItemCode{.templateNumber = 12});

    const std::string crafted = "5;crafted;7;-3;4;55;0;0;6";
    // Starts non-empty so that the check below proves the parser clears it for a good code.
    std::string problem = "x";
    ItemCode c = ParseItemCode(crafted, kCatalogue, &problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(c, (ItemCode{5, true, 7, -3, 4, 55, 0, 0, 6}));
    EXPECT_EQ(FormatItemCode(c), crafted);

    // Upgrades add floats and write them back as the shortest text.
    c.damage += 2.5f;
    c.flight -= 50;
    // Damage goes from -3 to -3 + 2.5 = -0.5 and flight from 0 to -50; whole numbers are written
    // without a decimal point.
    EXPECT_EQ(FormatItemCode(c), "5;crafted;7;-0.5;4;55;0;-50;6");
    EXPECT_EQ(ParseItemCode(FormatItemCode(c), kCatalogue), c);
}

TEST(ItemCode, DamagedCodesReadWithFallbacks) {
    struct Case {
        const char* text;
        ItemCode reads;
    };
    // Each field falls back by itself: template 40 is outside the catalogue and reads as 0, yet
    // the damage of 1 in the same code is kept. Missing fields, text, inf, nan and 1e99 read as 0,
    // and fields after the ninth are ignored.
    const Case cases[] = {
        {"3;0;2", {.templateNumber = 3, .level = 2}},
        {"7", {.templateNumber = 7}},
        {"", {}},
        {"1;0;0;0;0;0;0;0;0;9;9", {.templateNumber = 1}},
        {"40;0;0;1;0;0;0;0;0", {.damage = 1}},
        {"-1;0;0;0;0;0;0;0;0", {}},
        {"x;crafted;1;0;0;0;0;0;0", {.crafted = true, .level = 1}},
        {"2;weird;0;0;0;0;0;0;0", {.templateNumber = 2}},
        {"2;0;lvl;abc;;inf;nan;1e99;0x5", {.templateNumber = 2}},
        {"2;0;0;5.5;0;0;0;0;0", {.templateNumber = 2, .damage = 5.5f}},
        {";;;;;;;;", {}},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_EQ(ParseItemCode(c.text, kCatalogue, &problem), c.reads) << c.text;
        // Only this row is a well-formed code; the others must report a problem. The conversion to
        // std::string makes the comparison go by content, not by address.
        bool clean = std::string(c.text) == "2;0;0;5.5;0;0;0;0;0";
        EXPECT_EQ(problem.empty(), clean) << c.text << ": " << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos);
    }
}

TEST(ItemCode, ItemListSkipsEmptyElements) {
    EXPECT_EQ(SplitItemList(";1;;2;"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(SplitItemList(""), std::vector<std::string>{});
    // Splitting does not check that an element is a number, so callers can still receive "abc".
    EXPECT_EQ(SplitItemList("1;abc"), (std::vector<std::string>{"1", "abc"}));
}

TEST(ItemCode, TiersAndTints) {
    const Color orange(1, 0.5f, 0, 0.3f), blue(0, 0.5f, 1, 0.3f), magenta(1, 0, 1, 0.3f), red(1, 0, 0, 0.3f);
    struct Case {
        ItemCode code;
        std::optional<Color> tint;
    };
    // The rows sit on both sides of the tier edges: none up to 14, blue from 15, magenta from 21,
    // red from 25. Being crafted comes before the number, so a crafted 30 is orange, not red.
    const Case cases[] = {
        {{.templateNumber = 0}, std::nullopt},  {{.templateNumber = 14}, std::nullopt},
        {{.templateNumber = 15}, blue},         {{.templateNumber = 20}, blue},
        {{.templateNumber = 21}, magenta},      {{.templateNumber = 22}, magenta},
        {{.templateNumber = 24}, magenta},      {{.templateNumber = 25}, red},
        {{.templateNumber = 30}, red},          {{.templateNumber = 5, .crafted = true}, orange},
        {{.templateNumber = 30, .crafted = true}, orange},
    };
    for (const Case& c : cases) EXPECT_EQ(TierTint(TierOf(c.code)), c.tint) << c.code.templateNumber;
}

TEST(ItemCode, WeaponStatsWithItem) {
    const WeaponStats base{.damage = 10, .chanceCrit = 5, .critDamage = 2, .stunCoeficient = 1, .chanceDisarm = 3,
                           .lifeSteal = 4, .backDamage = 1, .fireDamage = 2, .drag = 0.02f, .mass = 1.5f};
    const ItemCode code = ParseItemCode("5;crafted;7;-3;4;55;6;-50;6", kCatalogue);
    // Damage, critical chance and disarm chance are added as they stand: 10 - 3 = 7, 5 + 4 = 9, 3
    // + 6 = 9. Stun is in hundredths, 1 + 55 / 100 = 1.55, and weight in tenths, 1.5 + 6 / 10 =
    // 2.1. The last argument is the fire level, which takes fire damage from 2 to 11.
    WeaponStats s = WithItem(base, code, 3);
    EXPECT_FLOAT_EQ(s.damage, 7);
    EXPECT_FLOAT_EQ(s.chanceCrit, 9);
    EXPECT_FLOAT_EQ(s.stunCoeficient, 1.55f);
    EXPECT_FLOAT_EQ(s.chanceDisarm, 9);
    EXPECT_EQ(s.drag, kMinItemDrag);  // 0.02 - 0.05 stops at the floor
    EXPECT_EQ(FloatText(s.drag), "0.001");
    EXPECT_FLOAT_EQ(s.mass, 2.1f);
    EXPECT_FLOAT_EQ(s.fireDamage, 11);
    EXPECT_EQ(s.critDamage, 2);
    EXPECT_EQ(s.lifeSteal, 4);
    EXPECT_EQ(s.backDamage, 1);
    // Flight counts in thousandths: 0.02 + 30 / 1000 = 0.05.
    EXPECT_FLOAT_EQ(WithItem({.drag = 0.02f}, ItemCode{.flight = 30}, 0).drag, 0.05f);
}

TEST(ItemCode, PanelFigures) {
    // The figure does not grow evenly with the level: the first level adds 4 to the 3.5 of level
    // 0, while three levels add 15. Negative levels bring it below zero.
    const std::pair<int, const char*> fire[] = {{3, "18.5"}, {0, "3.5"}, {1, "7.5"}, {-3, "-11.5"}};
    for (auto [level, text] : fire) EXPECT_EQ(FloatText(PanelFireDamage(2, level)), text) << level;
    EXPECT_TRUE(std::isfinite(PanelFireDamage(2, INT32_MAX)));
    // Ten times 2.1, the mass that WithItem gives for the same base and weight.
    EXPECT_EQ(FloatText(PanelWeight(1.5f, ItemCode{.weight = 6})), "21");
}

}  // namespace
}  // namespace sk
