// The rune upgrade panel over item 1 (template 1, level 0): picking, the gates, what each
// upgrade pays and adds, and the item code arithmetic.
#include "economy_fixture.h"
#include "menu/economy/rune_upgrade.h"

namespace sk::menu::test {
namespace {

class UpgradePanel : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The gold is set before the panel opens, so the panel starts with enough for several
        // upgrades.
        PlayerProfile::SetInt("gold", 10000);
        Open("Preview.Upgrade");
    }
    std::string Code() { return PlayerProfile::ItemCodeText("1"); }
};

TEST_F(UpgradePanel, TwoStarRunesThenFourAsTheLevelGrows) {
    PlayerProfile::SetInt("starRune", 10);
    EXPECT_EQ(Obj("bb_upgrade")->tag, "Untagged") << "nothing picked yet";
    // Without the tag "Button" the tap has no effect, so the code stays all zeros after the
    // template.
    Tap("bb_upgrade");
    EXPECT_EQ(Code(), "1;0;0;0;0;0;0;0;0");

    Tap("rune_star");
    EXPECT_EQ(Obj("bb_upgrade")->tag, "Button");
    EXPECT_EQ(TextOf("t_runeCost"), "2000");
    Tap("bb_upgrade");
    // A star upgrade adds 1 to the third field, the level, and 2 to the fifth. The first two cost
    // 2 runes and 2000 gold each, so 10 runes become 8 and then 6. At level 2 the price doubles to
    // 4 runes and 4000 gold.
    EXPECT_EQ(Code(), "1;0;1;0;2;0;0;0;0");
    EXPECT_EQ(PlayerProfile::GetInt("starRune"), 8);
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 8000);
    EXPECT_EQ(TextOf("t_starRune"), "8/2") << "level 1 still costs 2";
    Tap("bb_upgrade");
    EXPECT_EQ(Code(), "1;0;2;0;4;0;0;0;0");
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 6000);
    EXPECT_EQ(TextOf("t_starRune"), "6/4");
    EXPECT_EQ(TextOf("t_runeCost"), "4000");
}

TEST_F(UpgradePanel, TooFewRunesOrTooLittleGoldKeepTheButtonUnpressable) {
    PlayerProfile::SetInt("sunRune", 1);
    Tap("rune_sun");
    EXPECT_EQ(Obj("bb_upgrade")->tag, "Untagged");
    EXPECT_EQ(SpriteColor(Obj("bb_upgrade")), Color::Grey());
    EXPECT_EQ(TextColor("t_sunRune"), Color::Red());
    PlayerProfile::SetInt("sunRune", 2);
    PlayerProfile::SetInt("gold", 1999);
    // The rune is picked again because the profile was changed behind the panel's back. There are
    // now enough runes, and the gold is 1 short of 2000, so only the gold blocks the upgrade.
    Tap("rune_sun");
    EXPECT_EQ(Obj("bb_upgrade")->tag, "Untagged");
    EXPECT_EQ(TextColor("t_runeCost"), Color::Red());
    Tap("bb_upgrade");
    EXPECT_EQ(Code(), "1;0;0;0;0;0;0;0;0");
    EXPECT_EQ(PlayerProfile::GetInt("sunRune"), 2);
}

TEST_F(UpgradePanel, AFireRuneRaisesTheFireLevelWithTheLevel) {
    PlayerProfile::SetInt("fireRune", 2);
    Tap("rune_fire");
    Tap("bb_upgrade");
    EXPECT_EQ(Code(), "1;0;1;0;0;0;0;0;0");
    // The fire level is kept apart from the item code, where only the level field has changed.
    EXPECT_EQ(PlayerProfile::FireLevel("1"), 1);
}

TEST_F(UpgradePanel, ThreeScrollsEnableBothScrollUpgrades) {
    PlayerProfile::SetInt("scrollUpgrade", 3);
    Tap("scroll_upgrade");
    EXPECT_EQ(Obj("bb_upgrade")->tag, "Button");
    EXPECT_EQ(Obj("bb_upgradeScroll")->tag, "Button");
    // The scroll-only upgrade takes 1 scroll and no gold, leaving 2. That is just enough for the
    // full upgrade, which takes 2 scrolls and 2000 gold. Each adds 5 to the fourth field and 1 to
    // the fifth, but only the full one raises the level.
    Tap("bb_upgradeScroll");
    EXPECT_EQ(Code(), "1;0;0;5;1;0;0;0;0") << "the scroll-only upgrade adds no level";
    EXPECT_EQ(PlayerProfile::GetInt("scrollUpgrade"), 2);
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 10000);
    Tap("bb_upgrade");
    EXPECT_EQ(Code(), "1;0;1;10;2;0;0;0;0");
    EXPECT_EQ(PlayerProfile::GetInt("scrollUpgrade"), 0);
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 8000);
    EXPECT_EQ(Obj("bb_upgradeScroll")->tag, "Untagged");
}

TEST_F(UpgradePanel, CloseRemovesThePanel) {
    Tap("b_close");
    EXPECT_EQ(GameObject::Find("upgradeWeaponPanel"), nullptr);
}

TEST(RuneUpgrade, CostFollowsTheLevel) {
    // The cost is twice the level, with levels below 1 counted as 1: -3 gives 2, 2 gives 4 and 11
    // gives 22.
    const std::pair<int, int> cases[] = {{-3, 2}, {0, 2}, {1, 2}, {2, 4}, {7, 14}, {11, 22}};
    for (auto [level, req] : cases) EXPECT_EQ(RuneReq(level), req) << level;
}

// Number fields are added in place, so level 7 plus 1 gives 8 and 55 plus 15 gives 70, while the
// word "crafted" passes through unchanged. Fractions survive, as 0.5 plus 5 gives 5.5, and missing
// fields count as 0 up to nine.
TEST(RuneUpgrade, VectorsAddFieldByField) {
    struct Case {
        const char *code, *vector, *want;
    } cases[] = {
        {"3;0;0;0;0;0;0;0;0", "0;0;1;0;2;0;0;0;0", "3;0;1;0;2;0;0;0;0"},
        {"5;crafted;7;-3;4;55;0;0;6", "0;0;1;0;0;15;0;0;0", "5;crafted;8;-3;4;70;0;0;6"},
        {"5;crafted;7;-3;4;55;0;0;6", "0;0;1;0;0;0;0;-5;1", "5;crafted;8;-3;4;55;0;-5;7"},  // flight may go negative
        {"2;0;1;0.5;0;0;0;0;0", "0;0;0;5;1;0;0;0;0", "2;0;1;5.5;1;0;0;0;0"},
        {"3;0", "0;0;1;0;2;0;0;0;0", "3;0;1;0;2;0;0;0;0"},   // a short code comes back whole
        {"3;0;x;y;0;0;0;0;0", "0;0;1;5;0;0;0;0;0", "3;0;1;5;0;0;0;0;0"},  // junk reads 0
    };
    for (const Case& c : cases) EXPECT_EQ(AddStatsToCode(c.code, c.vector), c.want) << c.code << " + " << c.vector;
}

}  // namespace
}  // namespace sk::menu::test
