// The crafting page: costs shown against the profile, the gate of the craft button, what a craft
// makes and takes, and the page strip.
#include "economy_fixture.h"
#include "menu/economy/craft_item.h"
#include "platform/core/random.h"
#include "profile/item_code.h"
#include "profile/item_store.h"

namespace sk::menu::test {
namespace {

// Drives the crafting page from a profile with plenty of everything, so that a test only has to
// spoil the one cost it is about. The balances are set before the page opens. A test then changes
// a recipe's costs or the profile, taps the recipe to have the panel and the button's tag worked
// out again, and only then taps b_craftItem. The last test needs no page and checks the drawn
// weapon codes directly.
class CraftPage : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        for (const char* m : kMaterials) PlayerProfile::SetInt(m, 500);
        PlayerProfile::SetInt("gold", 50000);
        PlayerProfile::SetInt("gem", 100);
        Open("Preview.Craft");
    }
    craftItem* Recipe(int i) { return Obj("recipe" + std::to_string(i))->GetComponent<craftItem>(); }
};

TEST_F(CraftPage, OneMissingUnitShowsRedAndLeavesTheButtonUnpressable) {
    craftItem* r = Recipe(0);
    r->wood = 40;
    PlayerProfile::SetInt("wood", 39);
    // The panel shows the values of this moment, so cost and balance are set first; the tap is
    // repeated below once wood reaches 40.
    Tap("recipe0");
    EXPECT_EQ(TextOf("t_wood"), "39 / 40");
    EXPECT_EQ(TextColor("t_wood"), Color::Red());
    EXPECT_EQ(TextColor("t_iron"), Color::Green());
    GameObject* button = Obj("b_craftItem");
    EXPECT_EQ(button->tag, "Untagged");
    EXPECT_EQ(SpriteColor(button), Color::Grey());
    // A craft would change both the wood and the item list, so both are compared around the tap.
    const std::string items = PlayerProfile::GetString("items");
    Tap(button);
    EXPECT_EQ(PlayerProfile::GetInt("wood"), 39);
    EXPECT_EQ(PlayerProfile::GetString("items"), items);

    PlayerProfile::SetInt("wood", 40);
    Tap("recipe0");
    EXPECT_EQ(TextColor("t_wood"), Color::Green());
    EXPECT_EQ(button->tag, "Button");
}

TEST_F(CraftPage, GoldAndGemCostsShowOnlyTheCostColouredAgainstTheBalance) {
    Recipe(0)->gold = 500;
    // One gold short is enough to hold the button, although the gem cost of 0 is covered.
    PlayerProfile::SetInt("gold", 499);
    Tap("recipe0");
    EXPECT_EQ(TextOf("t_goldNeed"), "500");
    EXPECT_EQ(TextColor("t_goldNeed"), Color::Red());
    EXPECT_EQ(TextOf("t_gemNeed"), "0");
    EXPECT_EQ(TextColor("t_gemNeed"), Color::Green());
    EXPECT_EQ(Obj("b_craftItem")->tag, "Untagged");
}

TEST_F(CraftPage, AWeaponCraftIssuesACraftedItemAndTakesTheCost) {
    craftItem* r = Recipe(0);
    r->identificator = "7";
    Tap("recipe0");
    // Read before the craft: the new item must take the number after lastItem, and the equipped
    // weapon must stay as it was.
    const std::string weapon = PlayerProfile::GetString("weapon");
    const int last = PlayerProfile::GetInt("lastItem");
    Tap("b_craftItem");
    const std::string n = std::to_string(last + 1);
    ASSERT_EQ(PlayerProfile::GetInt("lastItem"), last + 1);
    const std::string code = PlayerProfile::ItemCodeText(n);
    EXPECT_EQ(code.rfind("7;crafted;", 0), 0u) << code;
    // A crafted code has nine fields between semicolons. The list splitter gives no empty entries,
    // so a blank field would also make the count fall short.
    EXPECT_EQ(SplitItemList(code).size(), 9u) << code;
    EXPECT_EQ(PlayerProfile::GetString("weapon"), weapon);
    EXPECT_EQ(PlayerProfile::GetInt("wood"), 500 - r->wood);
    EXPECT_EQ(PlayerProfile::GetInt("iron"), 500 - r->iron);
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 50000 - r->gold);
    EXPECT_EQ(TextOf("t_wood"), std::to_string(500 - r->wood) + " / " + std::to_string(r->wood));
    EXPECT_NE(GameObject::Find("economyEffect"), nullptr) << "a craft shows its effect";
}

TEST_F(CraftPage, AGoodsRecipeRaisesItsKeyByOne) {
    craftItem* r = Recipe(3);
    ASSERT_TRUE(r->itsResource);
    const int before = PlayerProfile::GetInt(r->identificator);
    Tap("recipe3");
    Tap("b_craftItem");
    EXPECT_EQ(PlayerProfile::GetInt(r->identificator), before + 1);
    // Goods only raise a counter; the inventory keeps its single starting item.
    EXPECT_EQ(PlayerProfile::GetString("items"), "1");
}

TEST_F(CraftPage, AGoodsRecipeNamingNoCountedKeyCannotBePressed) {
    craftItem* r = Recipe(3);
    r->identificator = "Name";  // a string key
    Tap("recipe3");
    EXPECT_EQ(Obj("b_craftItem")->tag, "Untagged");
    // Called directly, past the button's tag, to show that the craft itself refuses before it
    // takes any cost.
    EXPECT_FALSE(r->CraftThisItem());
    EXPECT_EQ(PlayerProfile::GetInt("wood"), 500) << "nothing is paid for nothing";
}

TEST_F(CraftPage, ThePagesWrapBothWays) {
    EXPECT_EQ(TextOf("t_craftListNum"), "1 / 3");
    // Left from page 1 lands on page 3, with the strip at 40; three taps right from page 1 come
    // round to it again, at 0.
    Tap("b_craftListL");
    EXPECT_EQ(TextOf("t_craftListNum"), "3 / 3");
    EXPECT_EQ(Obj("_CraftView")->transform().localPosition().x, 40);
    Tap("b_craftListR");
    EXPECT_EQ(TextOf("t_craftListNum"), "1 / 3");
    Tap("b_craftListR");
    Tap("b_craftListR");
    Tap("b_craftListR");
    EXPECT_EQ(TextOf("t_craftListNum"), "1 / 3");
    EXPECT_EQ(Obj("_CraftView")->transform().localPosition().x, 0);
}

TEST(CraftedWeaponCode, EveryDrawStaysInItsRange) {
    // The fixed seed makes a failure repeatable. The bounds below are inclusive, so stun, for one,
    // has 100 possible values, 10 to 109.
    Random::SeedGlobal(5);
    for (int i = 0; i < 2000; ++i) {
        const ItemCode c = ParseItemCode(CraftedWeaponCode("12"), 40);
        ASSERT_EQ(c.templateNumber, 12);
        ASSERT_TRUE(c.crafted);
        ASSERT_GE(c.level, 2);
        ASSERT_LE(c.level, 11);
        ASSERT_GE(c.damage, -5);
        ASSERT_LE(c.damage, 20);
        ASSERT_GE(c.chanceCrit, 0);
        ASSERT_LE(c.chanceCrit, 10);
        ASSERT_GE(c.stun, 10);
        ASSERT_LE(c.stun, 109);
        ASSERT_GE(c.chanceDisarm, 0);
        ASSERT_LE(c.chanceDisarm, 10);
        ASSERT_EQ(c.flight, 0);
        ASSERT_GE(c.weight, 0);
        ASSERT_LE(c.weight, 9);
    }
}

}  // namespace
}  // namespace sk::menu::test
