// The campaign's player at a few balances in the real main menu: what it takes, what it buys and
// what it keeps back for the next weapon recipe.
#include <array>
#include <map>
#include <string>

#include "arena/weapon_collector.h"
#include "menu/economy/content/craft_recipes.h"
#include "menu/economy/rune_upgrade.h"
#include "menu/economy/spending_policy.h"
#include "menu/today.h"
#include "profile/item_store.h"
#include "tests/menu/menu_fixture.h"

namespace sk::menu::test {
namespace {

const CraftRecipe& Recipe(const char* identificator) {
    for (const CraftRecipe& r : CraftRecipes())
        if (std::string_view(r.identificator) == identificator) return r;
    ADD_FAILURE() << "no recipe " << identificator;
    return CraftRecipes().front();
}

class Spender : public MenuTest {
protected:
    // A veteran holding nothing but item "1" (`code`), every skin and what the case gives;
    // today's free offers are taken unless `freeOffers`, the weapon offers are those of `offers`.
    void Start(const char* code, bool freeOffers = false, std::array<int, 4> offers = {0, 0, 0, 0}) {
        Restart();
        Veteran("30");
        PlayerProfile::SetString("1", code);
        for (const char* key : {"gold", "gem", "wood", "iron", "rock", "powder", "lava", "diamond", "starRune",
                                "lightningRune", "sunRune", "fireRune", "scrollUpgrade"})
            PlayerProfile::SetInt(key, 0);
        for (int skin = 0; skin < 40; ++skin) PlayerProfile::SetSkinOwned(skin);
        PlayerProfile::SetInt("weaponChange", TodayDayOfMonth());
        for (int slot = 1; slot <= 4; ++slot) PlayerProfile::SetWeaponShopSlot(slot, offers[static_cast<size_t>(slot - 1)]);
        if (!freeOffers)
            for (const char* key : {"offerFreeMaterials", "offerFreeRunes", "offerFreeGems"})
                PlayerProfile::SetOfferDay(key, TodayDayOfMonth());
    }
    static void Give(const CraftCost& c, int extraGold = 0) {
        for (size_t i = 0; i < kMaterials.size(); ++i)
            PlayerProfile::SetInt(kMaterials[i], PlayerProfile::GetInt(kMaterials[i]) + c.materials[i]);
        PlayerProfile::SetInt("gold", PlayerProfile::GetInt("gold") + c.gold + extraGold);
    }
};

TEST_F(Spender, TakesTheFreeOffersOnceADay) {
    Start("1;0;0;0;0;0;0;0;0", true);
    Open();
    EXPECT_EQ(SpendLikeAPlayer().chests, 3);
    EXPECT_EQ(PlayerProfile::OfferDay("offerFreeMaterials"), TodayDayOfMonth());
    Open();
    EXPECT_EQ(SpendLikeAPlayer().chests, 0) << "taken today already";
}

TEST_F(Spender, BuysAndWearsAWeaponOfferThatHitsHarderWhenTheGemsCoverIt) {
    // Template 20 beats the equipped template 1; template 0 does not.
    for (int gems : {139, 140}) {
        Start("1;0;0;0;0;0;0;0;0", false, {0, 20, 0, 0});
        PlayerProfile::SetInt("gem", gems);
        Open();
        ASSERT_EQ(arena::WeaponCollector::Find()->weaponPrice[20], 140);
        const Spending s = SpendLikeAPlayer();
        const bool bought = gems >= 140;
        ASSERT_EQ(s.offers.size(), bought ? 1u : 0u) << gems;
        EXPECT_EQ(ReadEquippedItem(arena::WeaponCollector::Find()->count()).code.templateNumber, bought ? 20 : 1) << gems;
        EXPECT_EQ(s.levelUps, bought ? 0 : 3) << "the gems left level the hero up instead (32 + 34 + 36)";
    }
}

TEST_F(Spender, MakesGoodsOnlyFromWhatTheNextWeaponRecipeLeaves) {
    const CraftRecipe& star = Recipe("starRune");
    const CraftRecipe& sword = Recipe("9");  // the weakest recipe, next above the rusty sword
    // Holding the top recipe's weapon nothing is kept back: one star rune's price makes one.
    Start("35;crafted;0;0;0;0;0;0;0");
    Give(star.cost);
    Open();
    EXPECT_EQ(SpendLikeAPlayer().goods, (std::map<std::string, int>{{"starRune", 1}}));
    EXPECT_EQ(PlayerProfile::GetInt("starRune"), 1);

    // With the rusty sword, a star rune's price over the Long Sword's but one wood short of the
    // sword: the rune alone could be paid, yet it would eat into the sword; neither is made.
    Start("1;0;0;0;0;0;0;0;0");
    Give(sword.cost);
    Give(star.cost);
    PlayerProfile::SetInt("wood", sword.cost.materials[0] - 1);
    Open();
    const Spending s = SpendLikeAPlayer();
    EXPECT_TRUE(s.goods.empty());
    EXPECT_TRUE(s.crafted.empty());
    EXPECT_EQ(PlayerProfile::GetInt("gold"), sword.cost.gold + star.cost.gold);
}

TEST_F(Spender, UpgradesKeepTheGoldOfTheNextWeaponRecipe) {
    const int keep = Recipe("9").cost.gold;
    const int64_t upgrade = RuneGoldCost(RuneReq(0));
    for (int64_t gold : {upgrade + keep - 1, upgrade + keep}) {
        Start("1;0;0;0;0;0;0;0;0");
        PlayerProfile::SetInt("starRune", RuneReq(0));
        PlayerProfile::SetInt("gold", static_cast<int32_t>(gold));
        Open();
        EXPECT_EQ(SpendLikeAPlayer().upgrades, gold >= upgrade + keep ? 1 : 0) << gold;
    }
}

}  // namespace
}  // namespace sk::menu::test
