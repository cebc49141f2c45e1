// The shop's daily weapon offers and the skin page.
#include "arena/skin_collector.h"
#include "arena/weapon_collector.h"
#include "economy_fixture.h"
#include "menu/economy/select_skin.h"
#include "menu/economy/weapon_shop.h"
#include "platform/services/clock.h"

namespace sk::menu::test {
namespace {

class Shop : public EconomyTest {
protected:
    // The date is fixed before the base set-up and released after the base tear-down, so both run
    // under the fixed day, the 14th, or whichever day the test set last.
    void SetUp() override {
        Clock::FixLocal(2026, 3, 14);
        EconomyTest::SetUp();
    }
    void TearDown() override {
        EconomyTest::TearDown();
        Clock::Release();
    }
    // Shop slots count from 1 and the array from 0, so o[2] below is slot 3.
    std::array<int, 4> Offers() {
        return {PlayerProfile::WeaponShopSlot(1), PlayerProfile::WeaponShopSlot(2), PlayerProfile::WeaponShopSlot(3),
                PlayerProfile::WeaponShopSlot(4)};
    }
};

TEST_F(Shop, OffersChangeOnceADayWithinTheirRanges) {
    Open("Preview.Shop");
    const auto first = Offers();
    EXPECT_EQ(PlayerProfile::GetInt("weaponChange"), 14);
    // The catalogue size is the exclusive upper bound for the weapon numbers offered in slots 2 to
    // 4.
    const int n = arena::WeaponCollector::Find()->count();
    Open("Preview.Shop");
    EXPECT_EQ(Offers(), first) << "a second load the same day";
    bool changed = false;
    // One day's draw may happen to equal the first, so the ranges are checked on all ten days, 15
    // to 24, but only one of those days has to differ.
    for (int day = 15; day < 25; ++day) {
        Clock::FixLocal(2026, 3, day);
        Open("Preview.Shop");
        const auto o = Offers();
        EXPECT_EQ(PlayerProfile::GetInt("weaponChange"), day);
        EXPECT_TRUE(o[0] >= 0 && o[0] <= 14) << o[0];
        EXPECT_TRUE(o[1] >= 5 && o[1] < n) << o[1];
        // Slots 3 and 4 start at 15, the number at which the tint test below first sees a visible
        // backing; 14 is still fully transparent.
        EXPECT_TRUE(o[2] >= 15 && o[2] < n && o[3] >= 15 && o[3] < n) << o[2] << " " << o[3];
        changed = changed || o != first;
    }
    EXPECT_TRUE(changed);
}

TEST_F(Shop, AnOfferShowsItsCataloguePriceAndTierBacking) {
    // Storing today's day marks the offers as already drawn, so opening the page keeps the weapon
    // put in slot 3. Without this line the page would draw new offers over it.
    PlayerProfile::SetInt("weaponChange", 14);
    PlayerProfile::SetWeaponShopSlot(3, 22);
    Open("Preview.Shop");
    auto* offer = Obj("offer3")->GetComponent<itemShopWeapon>();
    EXPECT_EQ(offer->weapNum, 22);
    EXPECT_EQ(offer->price, arena::WeaponCollector::Find()->weaponPrice[22]);
    // Weapon 22 lies between the two other tiers tried here: 15 gives the blue tint and 25 the red
    // one.
    EXPECT_EQ(SpriteColor(offer->sdwWeapon.get()), Color(1, 0, 1, 0.3f));
    EXPECT_EQ(OfferBackingTint(15), Color(0, 0.5f, 1, 0.3f));
    EXPECT_EQ(OfferBackingTint(25), Color(1, 0, 0, 0.3f));
    EXPECT_EQ(OfferBackingTint(14).a, 0);
}

TEST_F(Shop, BuyingSpendsGemsOrOpensTheResourcesPage) {
    PlayerProfile::SetInt("weaponChange", 14);
    PlayerProfile::SetWeaponShopSlot(1, 4);
    Open("Preview.Shop");
    GameObject* shopMenu = GameObject::Create("ShopMenu");
    auto* offer = Obj("offer1")->GetComponent<itemShopWeapon>();
    // One gem short: the purchase must leave both gems and items alone and bring the ShopMenu
    // object to (0, 200) instead.
    PlayerProfile::SetInt("gem", offer->price - 1);
    const std::string items = PlayerProfile::GetString("items");
    offer->BuyItem();
    EXPECT_EQ(PlayerProfile::GetInt("gem"), offer->price - 1);
    EXPECT_EQ(PlayerProfile::GetString("items"), items);
    EXPECT_EQ(shopMenu->transform().localPosition(), Vec2(0, 200));

    PlayerProfile::SetInt("gem", offer->price);
    // This time the purchase goes through the message name instead of a direct call. The step
    // after it lets the destruction of the offer finish before the page is searched for it.
    Obj("offer1")->SendMessage("BuyItem");
    Step(1);
    EXPECT_EQ(PlayerProfile::GetInt("gem"), 0);
    const int last = PlayerProfile::GetInt("lastItem");
    // The item list is joined with semicolons and a purchase appends the new item's number, which
    // lastItem also holds. That item's code begins with 4, the weapon placed in slot 1.
    EXPECT_EQ(PlayerProfile::GetString("items"), items + ";" + std::to_string(last));
    EXPECT_EQ(PlayerProfile::ItemCodeText(std::to_string(last)), "4;0;0;0;0;0;0;0;0");
    EXPECT_EQ(GameObject::Find("offer1"), nullptr) << "a bought offer leaves the page";
}

class SkinPage : public EconomyTest {
protected:
    GameObject* Cell(int i) {
        // Cells are named by skin number. One waiting to be destroyed is skipped, because after a
        // rebuild it can still sit beside its replacement of the same name.
        for (Transform* c : Obj("skinsView")->transform().children())
            if (c->gameObject()->name == std::to_string(i) && !c->gameObject()->destroyPending()) return c->gameObject();
        return nullptr;
    }
};

TEST_F(SkinPage, BuyingASkinWearsItAndTheGridShowsIt) {
    Open("Preview.Skins");
    const int price = arena::SkinCollector::Find()->skinPrice[3];
    // Exactly the price, so the purchase is allowed at the boundary and must leave 0 gold.
    PlayerProfile::SetInt("gold", price);
    ASSERT_NE(Cell(3), nullptr);
    Tap(Cell(3));
    EXPECT_TRUE(Obj("b_buySkin")->activeSelf());
    // The wear button is expected to be inactive, so it is looked up with the search that includes
    // inactive objects.
    EXPECT_FALSE(GameObject::FindIncludingInactive("b_useSkin")->activeSelf());
    EXPECT_EQ(TextOf("t_priceSkin"), std::to_string(price));
    EXPECT_EQ(TextOf("t_hpSkinBonus"), "+" + std::to_string(arena::SkinCollector::Find()->hpBonus[3]));
    EXPECT_EQ(Obj("b_buySkin")->tag, "Button");
    Tap("b_buySkin");
    Step(1);
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 0);
    EXPECT_TRUE(PlayerProfile::SkinOwned(3));
    EXPECT_EQ(PlayerProfile::GetInt("curSkin"), 3);
    // The cell is looked up again after the purchase because a rebuilt grid would leave an earlier
    // pointer stale.
    ASSERT_NE(Cell(3), nullptr);
    EXPECT_EQ(Obj("currentSkin")->transform().position(), Cell(3)->transform().position());
    EXPECT_EQ(Cell(3)->transform().Find("cost"), nullptr) << "an owned skin shows no price";
}

TEST_F(SkinPage, TooLittleGoldGreysTheBuyButton) {
    Open("Preview.Skins");
    // Gold is set after the page has opened, so the button's state has to come from the balance at
    // the time of the tap. One gold short turns the tag from "Button" to "Untagged", and the tap
    // that follows buys nothing.
    PlayerProfile::SetInt("gold", arena::SkinCollector::Find()->skinPrice[2] - 1);
    Tap(Cell(2));
    EXPECT_EQ(Obj("b_buySkin")->tag, "Untagged");
    Tap("b_buySkin");
    EXPECT_FALSE(PlayerProfile::SkinOwned(2));
}

TEST_F(SkinPage, TappingAnOwnedSkinShowsOnlyTheWearButton) {
    // Ownership is stored before the page opens, so the grid is built with skin 5 already owned.
    PlayerProfile::SetSkinOwned(5);
    Open("Preview.Skins");
    Tap(Cell(5));
    EXPECT_FALSE(GameObject::FindIncludingInactive("b_buySkin")->activeSelf());
    EXPECT_TRUE(Obj("b_useSkin")->activeSelf());
    Tap("b_useSkin");
    EXPECT_EQ(PlayerProfile::GetInt("curSkin"), 5);
    EXPECT_FALSE(GameObject::FindIncludingInactive("b_useSkin")->activeSelf());
    EXPECT_FALSE(WearSkin(7)) << "a skin not owned cannot be worn";
}

}  // namespace
}  // namespace sk::menu::test
