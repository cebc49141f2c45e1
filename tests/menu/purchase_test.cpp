// Every purchase of the economy pages against the balance of the moment: one short, exactly
// enough and one more of each part of each price through the real buttons; a button whose colour
// is older than the balance; the pages' refresh when another screen pays or spends; damaged and
// huge stored levels.
#include "menu/economy/select_skin.h"
#include "menu/economy/spending_policy.h"
#include "menu/refusal_notice.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "profile/currency.h"
#include "profile/weapon_inventory.h"
#include "tests/menu/purchase_fixture.h"
#include "tests/support/profile_state.h"

namespace sk::menu::test {
namespace {

using sk::test::ProfileState;
using sk::test::StateOf;

ProfileState Now() { return StateOf(PlayerProfile::Store()); }

class Purchases : public PurchaseTest {
protected:
    // A menu at the purchase `b`, every part of its price held exactly, the part `short` (an
    // index into the prices) held with `delta` more; the pages have seen the balance.
    std::vector<Price> At(Buy b, size_t part, int delta) {
        Restart();
        Veteran("5");
        Open();
        Reach(b);
        std::vector<Price> prices = PricesOf(b);
        for (size_t i = 0; i < prices.size(); ++i)
            PlayerProfile::SetInt(prices[i].key, static_cast<int32_t>(prices[i].amount) + (i == part ? delta : 0));
        Step(1);
        return prices;
    }
};

TEST_F(Purchases, EachPartOfEachPriceIsCheckedWhenItIsSpent) {
    int cases = 0;
    for (Buy b : kEveryPurchase) {
        Restart();
        Veteran("5");
        Open();
        Reach(b);
        const size_t parts = PricesOf(b).size();
        for (size_t part = 0; part < parts; ++part)
            for (int delta : {-1, 0, 1}) {
                const std::vector<Price> prices = At(b, part, delta);
                const Price& p = prices[part];
                const std::string what = std::string(NameOf(b)) + ", " + p.key + " " + std::to_string(delta);
                ASSERT_GT(p.amount, 0) << what;
                // The weapon offers are never greyed: a press without the gems opens the resources page.
                if (b != Buy::Offer) {
                    EXPECT_EQ(Button(b)->tag, delta < 0 ? "Untagged" : "Button") << what;
                }
                const ProfileState before = Now();
                const std::string goods = before.count(GoodsKey(b)) ? before.at(GoodsKey(b)) : "";
                Press(b);
                ++cases;
                if (delta < 0) {
                    EXPECT_EQ(Now(), before) << what << ": a refused press changes nothing";
                    if (b == Buy::Offer) {
                        EXPECT_EQ(ShownRefusal(), NotEnough(p.what)) << what;
                    }
                    continue;
                }
                EXPECT_NE(Now().at(GoodsKey(b)), goods) << what << ": the goods arrived";
                for (size_t i = 0; i < prices.size(); ++i)
                    EXPECT_EQ(PlayerProfile::GetInt(prices[i].key), i == part ? delta : 0) << what << ": " << prices[i].key;
                EXPECT_EQ(ShownRefusal(), "") << what;
            }
    }
    EXPECT_EQ(cases, 33);
}

// A colour older than the balance (written where no page looked): the press itself refuses, says
// why, and changes nothing.
TEST_F(Purchases, AButtonLeftGreenOverAShortBalanceRefusesThePress) {
    for (Buy b : kEveryPurchase) {
        const std::vector<Price> prices = At(b, 0, 0);
        ASSERT_EQ(Button(b)->tag, "Button") << NameOf(b);
        PlayerProfile::Store().SetInt(prices[0].key, static_cast<int32_t>(prices[0].amount) - 1);
        const ProfileState before = Now();
        Press(b);
        EXPECT_EQ(Now(), before) << NameOf(b);
        EXPECT_EQ(ShownRefusal(), NotEnough(prices[0].what)) << NameOf(b);
    }
}

TEST_F(Purchases, ASpinBeforeTheLevelUpLeavesItGreyAndTheGemsWhole) {
    Veteran("5");
    PlayerProfile::SetInt("gem", 32);
    Open();
    Tap("b_spinMenu");
    Tap("b_spin");
    ASSERT_EQ(PlayerProfile::GetInt("gem"), 20);
    Reach(Buy::LevelUp);
    EXPECT_EQ(Button(Buy::LevelUp)->tag, "Untagged");
    Press(Buy::LevelUp);
    EXPECT_EQ(PlayerProfile::GetInt("gem"), 20);
    EXPECT_EQ(PlayerProfile::GetInt("charLevel"), 1);
}

TEST_F(Purchases, ASkinAfterTheRecipeWasChosenLeavesTheCraftGreyAndTheGoldWhole) {
    Veteran("5");
    for (const char* m : kMaterials) PlayerProfile::SetInt(m, 100);
    PlayerProfile::SetInt("gem", 100);
    Open();
    Reach(Buy::Skin);
    const int skin = arena::SkinCollector::Find()->skinPrice[kSkin];
    PlayerProfile::SetInt("gold", skin + 100);
    Reach(Buy::Craft);  // the recipe (500 gold) is chosen while the gold covers it
    ASSERT_EQ(Button(Buy::Craft)->tag, "Button");
    Reach(Buy::Skin);
    Press(Buy::Skin);
    ASSERT_TRUE(PlayerProfile::SkinOwned(kSkin));
    Tap("b_craft");
    EXPECT_EQ(Button(Buy::Craft)->tag, "Untagged");
    Press(Buy::Craft);
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 100);
    EXPECT_EQ(PlayerProfile::GetString("items"), "1");
}

// Every price on show follows the balance whoever changes it: one short greys the button, a
// payment from elsewhere (a chest, a battle) makes it green, a spend elsewhere grey again.
TEST_F(Purchases, PricedButtonsFollowABalanceChangedElsewhere) {
    for (Buy b : kEveryPurchase) {
        if (b == Buy::Offer) continue;
        const std::vector<Price> prices = At(b, 0, -1);
        EXPECT_EQ(Button(b)->tag, "Untagged") << NameOf(b);
        const uint64_t writes = PlayerProfile::Changes();
        Step(30);
        EXPECT_EQ(PlayerProfile::Changes(), writes) << NameOf(b) << ": a menu at rest writes nothing, so pages redraw nothing";
        AddToIntKey(prices[0].key, 1);
        Step(1);
        EXPECT_EQ(Button(b)->tag, "Button") << NameOf(b);
        if (b != Buy::Scroll) {  // the scroll button shows it on its icon
            EXPECT_EQ(Button(b)->GetComponent<SpriteRenderer>()->color, Color::Green()) << NameOf(b);
        }
        SetGoldGem(0, 0);
        AddToIntKey(prices[0].key, -1);
        Step(1);
        EXPECT_EQ(Button(b)->tag, "Untagged") << NameOf(b);
    }
}

TEST_F(Purchases, ADamagedOrHugeCharacterLevelNeverPaysGemsOrWraps) {
    struct Case {
        int32_t level, gems;
        int price;
        bool bought;
        int32_t levelAfter;
    } cases[] = {
        {-5, 31, 32, false, -5}, {-5, 32, 32, true, 2}, {INT32_MIN, 32, 32, true, 2},
        {INT32_MAX, 1000000, INT32_MAX, false, INT32_MAX}, {INT32_MAX, INT32_MAX, INT32_MAX, true, INT32_MAX},
    };
    for (const Case& c : cases) {
        Restart();
        Veteran("5");
        PlayerProfile::SetInt("charLevel", c.level);
        PlayerProfile::SetInt("gem", c.gems);
        Open();
        Reach(Buy::LevelUp);
        GameObject* price = GameObject::Find("t_costGemUpgrade");
        EXPECT_EQ(price->GetComponent<TextMesh>()->text, std::to_string(c.price)) << c.level;
        Press(Buy::LevelUp);
        EXPECT_EQ(PlayerProfile::GetInt("charLevel"), c.levelAfter) << c.level;
        EXPECT_EQ(PlayerProfile::GetInt("gem"), c.bought ? c.gems - c.price : c.gems) << c.level;
    }
    // The campaign stops where the gems do: 32 + 34 of 100, from a level read as 1.
    Restart();
    PlayerProfile::SetInt("charLevel", -1000);
    PlayerProfile::SetInt("gem", 100);
    EXPECT_EQ(SpendLikeAPlayer().levelUps, 2);
    EXPECT_EQ(PlayerProfile::GetInt("gem"), 34);
    EXPECT_EQ(PlayerProfile::GetInt("charLevel"), 3);
}

TEST_F(Purchases, AHugeItemLevelCostsMoreThanCanBeOwnedAndNeverWraps) {
    Veteran("5");
    PlayerProfile::SetString("1", "1;0;2147483647;0;0;0;0;0;0");
    PlayerProfile::SetFireLevel("1", INT32_MAX);
    PlayerProfile::SetInt("starRune", INT32_MAX);
    PlayerProfile::SetInt("gold", INT32_MAX);
    Open();
    Reach(Buy::Rune);
    EXPECT_EQ(GameObject::Find("t_runeCost")->GetComponent<TextMesh>()->text, "2147483647000");
    EXPECT_EQ(Button(Buy::Rune)->tag, "Untagged");
    EXPECT_FALSE(UpgradeItemWithRune("1", *RuneKindOf("rune_star")));
    EXPECT_EQ(PlayerProfile::GetInt("gold"), INT32_MAX);
    // A level one below the top still adds up inside the range, and so does the fire level.
    PlayerProfile::SetString("1", "1;0;2147483646;0;0;0;0;0;0");
    EXPECT_EQ(AddStatsToCode(PlayerProfile::ItemCodeText("1"), "0;0;2;0;0;0;0;0;0"), "1;0;2147483647;0;0;0;0;0;0");
    PlayerProfile::SetString("1", "1;0;0;0;0;0;0;0;0");
    PlayerProfile::SetInt("fireRune", 2);
    EXPECT_TRUE(UpgradeItemWithRune("1", *RuneKindOf("rune_fire")));
    EXPECT_EQ(PlayerProfile::FireLevel("1"), INT32_MAX);
}

// No price without its goods: a weapon deleted under the panel, a skin already owned, a full
// stock of a good.
TEST_F(Purchases, NothingIsPaidForGoodsThatCannotArrive) {
    Veteran("5");
    PlayerProfile::SetInt("gold", 100000);
    PlayerProfile::SetInt("starRune", 50);
    PlayerProfile::SetInt("scrollUpgrade", 5);
    const IssuedItem second = inventory::AddWeaponItem(3);
    ASSERT_TRUE(inventory::DeleteWeaponItem(second.number));
    EXPECT_EQ(UpgradeItemWithRune(second.number, *RuneKindOf("rune_star")).refusal, "This weapon is gone");
    EXPECT_FALSE(UpgradeItemWithScroll(second.number));
    PlayerProfile::SetSkinOwned(kSkin);
    EXPECT_EQ(BuySkin(kSkin, 10).refusal, "You own this skin");
    PlayerProfile::SetInt("starRune", INT32_MAX);
    EXPECT_FALSE(Craft({{}, 10, 0}, true, "starRune"));
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 100000);
    EXPECT_FALSE(BuyWeaponOffer(-1, 0)) << "no template -1 in any catalogue";
}

}  // namespace
}  // namespace sk::menu::test
