// The shop's four daily weapon offers, sold for gems: the daily draw (`ShopMainMenu`, on the
// shop screen) and one `itemShopWeapon` per offer.
#pragma once
#include <string>

#include "menu/economy/purchase.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::menu {

// When `today` (a day of the month) differs from "weaponChange", draws the four offers from a
// catalogue of `catalogueSize` templates: slot 1 from 0..14, slot 2 from 5..n-1, slots 3 and 4
// from 15..n-1. Then stores "weaponChange" = today. True when new offers were drawn.
bool RefreshWeaponOffers(int catalogueSize, int today);

// The backing tint of an offer of template `templateNumber`: clear for the plain tier, then
// blue from 15, magenta above 20, red above 24 (alpha 0.3).
Color OfferBackingTint(int templateNumber);

// Buys template `templateNumber` for `price` gems into the inventory, checked now and in one
// transaction; refused, with nothing spent, when the gems do not cover it, when the running
// catalogue has no such template or when no item number is left.
Purchase BuyWeaponOffer(int templateNumber, int price);

class ShopMainMenu final : public Component {
private:
    void Awake() override;
};

class itemShopWeapon final : public Component {
public:
    std::string prefsName;        // "weaponShop1" .. "weaponShop4"
    int weapNum = 0;              // offered template
    int price = 0;                // its gem price
    Ref<GameObject> textPrice;    // price label
    Ref<GameObject> sdwWeapon;    // the child "bgWeapon", tinted by tier

    void BuyItem();

    const MessageTable* messages() const override;

private:
    void Start() override;
};

}  // namespace sk::menu
