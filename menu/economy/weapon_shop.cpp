/*
 * Draws the day's four weapon offers into profile slots, shows each on its own button and sells it
 * for gems. ShopMainMenu draws in Awake and itemShopWeapon reads its slot in Start, so the slots
 * must be stored before an offer button starts. Start keeps the template number and price that
 * BuyItem later passes to BuyWeaponOffer, which checks the gems again before it writes anything.
 */
#include "menu/economy/weapon_shop.h"

#include "arena/weapon_collector.h"
#include "arena/weapon_main.h"
#include "menu/economy/menu_controls.h"
#include "profile/weapon_inventory.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "menu/today.h"
#include "profile/player_profile.h"

namespace sk::menu {

bool RefreshWeaponOffers(int catalogueSize, int today) {
    const bool draw = today != PlayerProfile::GetInt("weaponChange");
    if (draw) {
        const int n = catalogueSize;
        // The four draws are independent, so two slots may hold the same template.
        PlayerProfile::SetWeaponShopSlot(1, Random::RangeInt(0, 15));
        PlayerProfile::SetWeaponShopSlot(2, Random::RangeInt(5, n));
        PlayerProfile::SetWeaponShopSlot(3, Random::RangeInt(15, n));
        PlayerProfile::SetWeaponShopSlot(4, Random::RangeInt(15, n));
    }
    PlayerProfile::SetInt("weaponChange", today);
    return draw;
}

// The tests run from the top tier down and the first match wins: 25 is red, 22 fails the first
// test and is magenta, 20 is blue, 14 stays clear.
Color OfferBackingTint(int t) {
    if (t > 24) return {1, 0, 0, 0.3f};
    if (t > 20) return {1, 0, 1, 0.3f};
    if (t >= 15) return {0, 0.5f, 1, 0.3f};
    return Color::Clear();
}

Purchase BuyWeaponOffer(int templateNumber, int price) {
    Purchase bought;
    {
        // This scope spans the gem check, the new item and the payment, and closes before the
        // inventory view is told to redraw.
        PurchaseWrites writes;
        const std::vector<Price> prices{{"gem", price, "gems"}};
        if (bought.refusal = Shortfall(prices); !bought.refusal.empty()) return bought;
        arena::WeaponCollector* catalogue = arena::WeaponCollector::Find();
        if (catalogue && !catalogue->Template(templateNumber)) return {"This weapon is not sold", ""};
        // The weapon is added before the gems are taken, so a full inventory returns here with
        // nothing paid.
        bought.made = inventory::AddWeaponItem(templateNumber).number;
        if (bought.made.empty()) return {"There is no room for another weapon", ""};
        Take(prices);
    }
    if (GameObject* marker = GameObject::Find("redMarkerItems")) marker->transform().SetLocalPosition({2.71f, 2.16f});
    if (GameObject* menu = GameObject::Find("Menu")) menu->SendMessage("UpdateItemsView");
    return bought;
}

void ShopMainMenu::Awake() {
    arena::WeaponCollector* catalogue = arena::WeaponCollector::Find();
    if (!catalogue) return;  // no catalogue, no offers to draw from
    RefreshWeaponOffers(catalogue->count(), TodayDayOfMonth());
}

const MessageTable* itemShopWeapon::messages() const {
    static const MessageTable table{{"BuyItem", &itemShopWeapon::BuyItem}};
    return &table;
}

void itemShopWeapon::Start() {
    if (Transform* bg = transform().Find("bgWeapon")) sdwWeapon = bg->gameObject();
    weapNum = PlayerProfile::GetInt(prefsName);
    arena::WeaponCollector* catalogue = arena::WeaponCollector::Find();
    GameObject* weapon = catalogue ? catalogue->Template(weapNum) : nullptr;
    if (!weapon) {
        // A damaged slot must not sell a weapon that does not exist.
        price = INT32_MAX;
        SetText(textPrice.get(), "-");
        return;
    }
    Transform* icon = weapon->transform().Find("weap2");
    auto* from = icon ? icon->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    if (auto* own = gameObject()->GetComponent<SpriteRenderer>(); own && from) {
        own->sprite = from->sprite;
        own->color = from->color;
    }
    if (Transform* label = transform().Find("t_weapName"))
        if (auto* main = weapon->GetComponent<arena::WeaponMain>()) SetText(label->gameObject(), main->weaponName);
    // A template past the end of the price list gets the largest int as its price, as a damaged
    // slot does, instead of an out-of-range read.
    price = weapNum < static_cast<int>(catalogue->weaponPrice.size()) ? catalogue->weaponPrice[weapNum] : INT32_MAX;
    SetText(textPrice.get(), std::to_string(price));
    if (sdwWeapon) TintSprite(sdwWeapon.get(), OfferBackingTint(weapNum));
}

// A purchase that goes through removes this offer's button; a refused one moves "ShopMenu" to y =
// 200.
void itemShopWeapon::BuyItem() {
    if (ShowIfRefused(BuyWeaponOffer(weapNum, price))) {
        Object::Destroy(gameObject());
        return;
    }
    if (GameObject* shop = GameObject::Find("ShopMenu")) shop->transform().SetLocalPosition({0, 200});
}

}  // namespace sk::menu
