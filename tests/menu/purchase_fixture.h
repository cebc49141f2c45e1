// The purchases of the menu's economy pages as a player makes them in the real main menu: the
// taps that reach each one, what it costs there, the button that pays and the key that shows
// the goods arrived.
#pragma once
#include <string>
#include <vector>

#include "arena/skin_collector.h"
#include "menu/economy/character_upgrade.h"
#include "menu/economy/craft_item.h"
#include "menu/economy/rune_upgrade.h"
#include "menu/economy/weapon_shop.h"
#include "tests/menu/menu_fixture.h"

namespace sk::menu::test {

enum class Buy { LevelUp, Craft, Rune, Scroll, Skin, Offer };

constexpr Buy kEveryPurchase[] = {Buy::LevelUp, Buy::Craft, Buy::Rune, Buy::Scroll, Buy::Skin, Buy::Offer};

inline const char* NameOf(Buy b) {
    switch (b) {
        case Buy::LevelUp: return "level-up";
        case Buy::Craft: return "craft";
        case Buy::Rune: return "rune upgrade";
        case Buy::Scroll: return "scroll upgrade";
        case Buy::Skin: return "skin";
        case Buy::Offer: return "weapon offer";
    }
    return "?";
}

class PurchaseTest : public MenuTest {
protected:
    static constexpr int kSkin = 3;

    // From the opened menu to the purchase, by the player's taps. The crafting page's first
    // recipe (Long Sword: wood, iron, rock, gold) is given a gem cost so every currency is priced.
    void Reach(Buy b) {
        switch (b) {
            case Buy::LevelUp:
                Tap("b_items");
                Tap("b_character");
                break;
            case Buy::Craft:
                Tap("b_items");
                Tap("b_craft");
                GameObject::Find("recipe0")->GetComponent<craftItem>()->gem = 3;
                Tap("recipe0");
                break;
            case Buy::Rune:
            case Buy::Scroll:
                Tap("b_items");
                TapAt(GameObject::Find("itemsView")->transform().Find("1")->position());
                Tap("b_upgrade");
                Tap(b == Buy::Rune ? "rune_star" : "scroll_upgrade");
                break;
            case Buy::Skin:
                Tap("b_items");
                Tap("b_skin");
                for (Transform* c : GameObject::Find("skinsView")->transform().children())
                    if (c->gameObject()->name == std::to_string(kSkin)) TapAt(c->position());
                break;
            case Buy::Offer: Tap("b_shop"); break;
        }
    }
    // What it costs once reached: every part that is not zero.
    std::vector<Price> PricesOf(Buy b) {
        switch (b) {
            case Buy::LevelUp: return {{"gem", LevelUpPrice(CharacterLevel()), "gems"}};
            case Buy::Craft: {
                const CraftCost c = GameObject::Find("recipe0")->GetComponent<craftItem>()->cost();
                std::vector<Price> out;
                for (size_t i = 0; i < kMaterials.size(); ++i)
                    if (c.materials[i] != 0) out.push_back({kMaterials[i], c.materials[i], kMaterials[i]});
                out.push_back({"gold", c.gold, "gold"});
                out.push_back({"gem", c.gem, "gems"});
                return out;
            }
            case Buy::Rune: {
                const int req = RuneReqOf("1");
                return {{"starRune", req, "star runes"}, {"gold", RuneGoldCost(req), "gold"}};
            }
            case Buy::Scroll: return {{"scrollUpgrade", 1, "scrolls"}};
            case Buy::Skin: return {{"gold", arena::SkinCollector::Find()->skinPrice[kSkin], "gold"}};
            case Buy::Offer: return {{"gem", Offer()->price, "gems"}};
        }
        return {};
    }
    GameObject* Button(Buy b) {
        switch (b) {
            case Buy::LevelUp: return GameObject::Find("b_skillLevelUp");
            case Buy::Craft: return GameObject::Find("b_craftItem");
            case Buy::Rune: return GameObject::Find("bb_upgrade");
            case Buy::Scroll: return GameObject::Find("bb_upgradeScroll");
            case Buy::Skin: return GameObject::Find("b_buySkin");
            case Buy::Offer: return Offer()->transform().Find("b_buyWeap")->gameObject();
        }
        return nullptr;
    }
    // The key whose value changes when the goods arrive.
    static std::string GoodsKey(Buy b) {
        switch (b) {
            case Buy::LevelUp: return "charLevel";
            case Buy::Craft:
            case Buy::Offer: return "lastItem";
            case Buy::Rune:
            case Buy::Scroll: return "1";
            case Buy::Skin: return "s" + std::to_string(kSkin);
        }
        return "";
    }
    void Press(Buy b) { TapAt(Button(b)->transform().position()); }
    static itemShopWeapon* Offer() { return GameObject::Find("offer1")->GetComponent<itemShopWeapon>(); }
};

}  // namespace sk::menu::test
