#include "menu/economy/spending_policy.h"

#include "arena/skin_collector.h"
#include "arena/weapon_collector.h"
#include "arena/weapon_main.h"
#include "menu/economy/character_upgrade.h"
#include "menu/economy/content/craft_recipes.h"
#include "menu/economy/rune_upgrade.h"
#include "menu/economy/select_skin.h"
#include "profile/weapon_inventory.h"
#include "profile/item_store.h"
#include "profile/number_text.h"
#include "profile/player_profile.h"

namespace sk::menu {
namespace {
float TemplateDamage(const arena::WeaponCollector& catalogue, int t) {
    GameObject* w = catalogue.Template(t);
    auto* main = w ? w->GetComponent<arena::WeaponMain>() : nullptr;
    return main ? main->damage : 0;
}

std::string CraftBetterWeapon() {
    arena::WeaponCollector* catalogue = arena::WeaponCollector::Find();
    if (!catalogue) return "";
    const EquippedItem equipped = ReadEquippedItem(catalogue->count());
    const float have = TemplateDamage(*catalogue, equipped.code.templateNumber);
    const CraftRecipe* best = nullptr;
    float bestDamage = have;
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

int UpgradeEquipped() {
    const std::string item = PlayerProfile::GetString("weapon");
    if (item.empty() || PlayerProfile::ItemCodeText(item).empty()) return 0;
    int done = 0;
    for (bool again = true; again;) {
        again = false;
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
        if (bonus(i) > bonus(best < 0 ? PlayerProfile::GetInt("curSkin") : best)) best = i;
    }
    if (best < 0 || !BuySkin(best, skins->skinPrice[best])) return -1;
    return best;
}
}  // namespace

Spending SpendLikeAPlayer() {
    Spending s;
    while (BuyLevelUp()) ++s.levelUps;
    s.crafted = CraftBetterWeapon();
    s.upgrades = UpgradeEquipped();
    s.skin = BuyBetterSkin();
    return s;
}

}  // namespace sk::menu
