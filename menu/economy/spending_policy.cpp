/*
 * Spends the profile's balance in a fixed order through the same purchase functions the pages use.
 * SpendLikeAPlayer calls the helpers one after another; they share no variables but the profile,
 * so each sees the balance and the equipped weapon the earlier ones left. Weapons are compared by
 * the damage of their templates, not by the bonuses in an item's code. Before goods and rune
 * upgrades, the cost of the next better weapon recipe is set aside, and those two steps leave it
 * untouched.
 */
#include "menu/economy/spending_policy.h"

#include <cstdint>
#include <vector>

#include "arena/skin_collector.h"
#include "arena/weapon_collector.h"
#include "arena/weapon_main.h"
#include "menu/daily_reward_on_button.h"
#include "menu/economy/character_upgrade.h"
#include "menu/economy/content/craft_recipes.h"
#include "menu/economy/rune_upgrade.h"
#include "menu/economy/select_skin.h"
#include "menu/economy/weapon_shop.h"
#include "profile/item_store.h"
#include "profile/number_text.h"
#include "profile/player_profile.h"
#include "profile/weapon_inventory.h"

namespace sk::menu {
namespace {
constexpr int kOfferSlots = 4;
// The goods a player makes for the upgrades, in the order the upgrades prefer them.
constexpr const char* kWantedGoods[] = {"starRune", "lightningRune", "sunRune", "fireRune", "scrollUpgrade"};

float TemplateDamage(const arena::WeaponCollector& catalogue, int t) {
    GameObject* w = catalogue.Template(t);
    auto* main = w ? w->GetComponent<arena::WeaponMain>() : nullptr;
    // A missing template or component counts as damage 0, so it never beats a weapon with positive
    // damage.
    return main ? main->damage : 0;
}

float EquippedTemplateDamage(const arena::WeaponCollector& catalogue) {
    return TemplateDamage(catalogue, ReadEquippedItem(catalogue.count()).code.templateNumber);
}

int TakeFreeOffers() {
    int taken = 0;
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Button")) {
        auto* offer = g->GetComponent<dailyRewardOnButton>();
        if (!offer || offer->priceGems > 0) continue;
        const int32_t before = PlayerProfile::OfferDay(offer->prefsName);
        offer->GetReward();
        // Counts an offer only when its stored day changed, so a GetReward that leaves the day as
        // it was adds 0.
        taken += PlayerProfile::OfferDay(offer->prefsName) != before;
    }
    return taken;
}

std::vector<std::string> BuyBetterOffers() {
    std::vector<std::string> bought;
    arena::WeaponCollector* catalogue = arena::WeaponCollector::Find();
    if (!catalogue) return bought;
    for (int slot = 1; slot <= kOfferSlots; ++slot) {
        const int t = PlayerProfile::WeaponShopSlot(slot);
        if (t < 0 || t >= static_cast<int>(catalogue->weaponPrice.size())) continue;
        // The equipped damage is read again for each slot because a purchase below raises it. With
        // 10 equipped and offers of 15, 12 and 20, the 15 and the 20 are bought if the gems last,
        // and the 12 is skipped.
        if (TemplateDamage(*catalogue, t) <= EquippedTemplateDamage(*catalogue)) continue;
        if (PlayerProfile::GetInt("gem") < catalogue->weaponPrice[static_cast<size_t>(t)]) continue;
        const Purchase p = BuyWeaponOffer(t, catalogue->weaponPrice[static_cast<size_t>(t)]);
        if (!p || !inventory::EquipWeaponItem(p.made)) continue;
        bought.push_back(p.made);
    }
    return bought;
}

std::string CraftBetterWeapon() {
    arena::WeaponCollector* catalogue = arena::WeaponCollector::Find();
    if (!catalogue) return "";
    const CraftRecipe* best = nullptr;
    // Starting from the equipped damage and comparing strictly means only a real improvement is
    // crafted, and the first of equal recipes wins.
    float bestDamage = EquippedTemplateDamage(*catalogue);
    for (const CraftRecipe& r : CraftRecipes()) {
        if (r.itsResource || !CanPay(r.cost)) continue;
        const float d = TemplateDamage(*catalogue, ParseInt32(r.identificator).value_or(0));
        if (d > bestDamage) {
            best = &r;
            bestDamage = d;
        }
    }
    if (!best) return "";
    const std::string number = Craft(best->cost, false, best->identificator).made;
    if (!number.empty()) inventory::EquipWeaponItem(number);
    return number;
}

// What the weakest weapon recipe above the equipped weapon costs: the player saves for it.
CraftCost NextWeaponCost() {
    arena::WeaponCollector* catalogue = arena::WeaponCollector::Find();
    if (!catalogue) return {};
    const float have = EquippedTemplateDamage(*catalogue);
    const CraftRecipe* next = nullptr;
    float nextDamage = 0;
    for (const CraftRecipe& r : CraftRecipes()) {
        if (r.itsResource) continue;
        const float d = TemplateDamage(*catalogue, ParseInt32(r.identificator).value_or(0));
        // Keeps the smallest damage above the equipped one: with 10 equipped and recipes of 8, 14
        // and 12, the 12 is chosen. Affordability is not asked, since this is the goal to save
        // for.
        if (d > have && (!next || d < nextDamage)) {
            next = &r;
            nextDamage = d;
        }
    }
    // With no better recipe the cost is all zeros, so nothing is held back.
    return next ? next->cost : CraftCost{};
}

CraftCost Plus(const CraftCost& a, const CraftCost& b) {
    CraftCost sum;
    for (size_t i = 0; i < sum.materials.size(); ++i) sum.materials[i] = a.materials[i] + b.materials[i];
    sum.gold = a.gold + b.gold;
    sum.gem = a.gem + b.gem;
    return sum;
}

void CraftSpareGoods(std::map<std::string, int>& made, const CraftCost& reserve) {
    // The keys form the outer loop, so the recipes line up in the order of kWantedGoods, not in
    // that of the recipe table.
    std::vector<const CraftRecipe*> goods;
    for (const char* key : kWantedGoods)
        for (const CraftRecipe& r : CraftRecipes())
            if (r.itsResource && std::string_view(r.identificator) == key) goods.push_back(&r);
    // One of each in turn, so no material runs out for the others' sake.
    for (bool again = true; again;) {
        // The loop ends after a full pass without a craft. Craft refuses a good at its limit, so
        // even a recipe costing nothing cannot keep it running.
        again = false;
        for (const CraftRecipe* r : goods) {
            // Testing cost and reserve together proves the reserve survives the craft. With 30
            // wood, a cost of 5 and a reserve of 20, two units are made and 20 wood stays.
            if (!CanPay(Plus(r->cost, reserve)) || !Craft(r->cost, true, r->identificator)) continue;
            ++made[r->identificator];
            again = true;
        }
    }
}

// Upgrades with runes as long as the gold of the next weapon recipe stays put.
int UpgradeEquipped(int64_t keepGold) {
    const std::string item = PlayerProfile::GetString("weapon");
    if (item.empty() || PlayerProfile::ItemCodeText(item).empty()) return 0;
    // The rune loop stops at the gold limit. The scroll loop after it needs no such limit, because
    // a scroll-only upgrade takes no gold.
    int done = 0;
    for (bool again = true; again;) {
        again = false;
        // Priced anew each round, since an upgrade raises the level. At level 4 the gold part is
        // 8000, so with 20000 gold and 15000 to keep the loop stops, as 12000 would be left.
        if (PlayerProfile::GetInt("gold") - RuneGoldCost(RuneReqOf(item)) < keepGold) break;
        // The first kind that can be paid is used and the search restarts, so star runes go before
        // lightning runes. The names must exist in the rune table, because the result of
        // RuneKindOf is dereferenced unchecked.
        for (const char* button : {"rune_star", "rune_lightning", "rune_sun", "rune_fire", "scroll_upgrade"})
            if (UpgradeItemWithRune(item, *RuneKindOf(button))) {
                ++done;
                again = true;
                break;
            }
    }
    while (UpgradeItemWithScroll(item)) ++done;
    return done;
}

int BuyBetterSkin() {
    arena::SkinCollector* skins = arena::SkinCollector::Find();
    if (!skins) return -1;
    auto bonus = [&](int i) { return i >= 0 && i < static_cast<int>(skins->hpBonus.size()) ? skins->hpBonus[i] : 0; };
    int best = -1;
    for (int i = 0; i < skins->count() && i < static_cast<int>(skins->skinPrice.size()); ++i) {
        if (PlayerProfile::SkinOwned(i) || PlayerProfile::GetInt("gold") < skins->skinPrice[i]) continue;
        // Until a candidate is found the bar is the worn skin's bonus, then the best candidate's.
        // With 5 worn and affordable skins of 8 and 12, the 12 is bought.
        if (bonus(i) > bonus(best < 0 ? PlayerProfile::GetInt("curSkin") : best)) best = i;
    }
    if (best < 0 || !BuySkin(best, skins->skinPrice[best])) return -1;
    return best;
}
}  // namespace

int Spending::purchases() const {
    // A skin of -1 means none was bought, so skin number 0 still counts as a purchase.
    int n = chests + static_cast<int>(offers.size()) + levelUps + (crafted.empty() ? 0 : 1) + upgrades + (skin >= 0 ? 1 : 0);
    for (const auto& [key, count] : goods) n += count;
    return n;
}

Spending SpendLikeAPlayer() {
    Spending s;
    s.chests = TakeFreeOffers();
    s.offers = BuyBetterOffers();
    while (BuyLevelUp()) ++s.levelUps;
    // Crafting equips the new weapon, so it has to come before NextWeaponCost, which measures from
    // the equipped one.
    s.crafted = CraftBetterWeapon();
    s.skin = BuyBetterSkin();
    // The spare materials become goods before the upgrades take the gold: left lying, they
    // would pile up until they paid for a weapon several recipes up at once.
    const CraftCost reserve = NextWeaponCost();
    CraftSpareGoods(s.goods, reserve);
    // Only the reserve's gold is passed on, because upgrades pay in runes, scrolls and gold and
    // never touch materials or gems.
    s.upgrades = UpgradeEquipped(reserve.gold);
    return s;
}

}  // namespace sk::menu
