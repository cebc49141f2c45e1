/*
 * Checks, pays for and carries out crafting, and shows the selected recipe's needs against what
 * the player owns. Prices turns a recipe's cost into one list, used both for the check and for the
 * payment. Craft delivers the item before taking the price, within one PurchaseWrites scope, so
 * that its refusals come before any payment. The `craftItem` component wraps this for one recipe
 * card and refreshes the shared cost labels and the craft button from the profile.
 */
#include "menu/economy/craft_item.h"

#include "menu/economy/main_craft_system.h"
#include "menu/economy/menu_controls.h"
#include "profile/weapon_inventory.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "profile/currency.h"
#include "profile/player_profile.h"
#include "profile/profile_keys.h"

namespace sk::menu {

namespace {
std::vector<Price> Prices(const CraftCost& cost) {
    std::vector<Price> out;
    // Amounts pair with materials by index, so `CraftCost::materials` must follow the order of
    // `kMaterials`.
    for (size_t i = 0; i < kMaterials.size(); ++i) out.push_back({kMaterials[i], cost.materials[i], kMaterials[i]});
    out.push_back({"gold", cost.gold, "gold"});
    out.push_back({"gem", cost.gem, "gems"});
    return out;
}
}  // namespace

bool CanPay(const CraftCost& cost) { return Shortfall(Prices(cost)).empty(); }

std::string CraftedWeaponCode(std::string_view identificator) {
    // Each draw brings its own leading semicolon, and adds 1 because the generator's upper bound
    // is exclusive.
    auto draw = [](int lo, int hiInclusive) { return ";" + std::to_string(Random::RangeInt(lo, hiInclusive + 1)); };
    // Fields are told apart by position alone, so their order must stay. Template 9 might give
    // "9;crafted;5;12;3;40;7;0;4": level 5, damage 12, critical 3, stun 0.40, disarm 7, no flight,
    // weight 0.4.
    std::string code = std::string(identificator) + ";crafted";
    code += draw(2, 11);    // level
    code += draw(-5, 20);   // damage
    code += draw(0, 10);    // critical chance
    code += draw(10, 109);  // stun, hundredths
    code += draw(0, 10);    // disarm chance
    code += ";0";           // flight
    code += draw(0, 9);     // weight, tenths
    return code;
}

// Accepts just keys with an exact row of integer kind, so a mistyped recipe key cannot create a
// stray counter.
bool IsCountedGood(std::string_view key) {
    const KeyRow* row = FindKeyRow(key);
    return row && row->shape == KeyShape::Exact && row->kind == ValueKind::Int;
}

Purchase Craft(const CraftCost& cost, bool itsResource, std::string_view identificator) {
    PurchaseWrites writes;
    const std::vector<Price> prices = Prices(cost);
    if (std::string why = Shortfall(prices); !why.empty()) return {why, ""};
    if (itsResource) {
        if (!IsCountedGood(identificator)) return {"This recipe makes nothing", ""};
        // The addition saturates, so at the limit the player would pay and receive nothing.
        if (PlayerProfile::GetInt(identificator) == INT32_MAX) return {"You cannot hold more", ""};
        AddToIntKey(identificator, 1);
        Take(prices);
        return {};
    }
    // Creation can fail, which shows as an empty number; the price is taken only after that test.
    const std::string made = inventory::CreateWeaponItem(CraftedWeaponCode(identificator)).number;
    if (made.empty()) return {"There is no room for another weapon", ""};
    Take(prices);
    return {"", made};
}

const MessageTable* craftItem::messages() const {
    static const MessageTable table{
        {"UpdateResourceView", &craftItem::UpdateResourceView},
        {"CraftThisItem", &craftItem::CraftThisItemMessage},
    };
    return &table;
}

// Positional: the six materials must be listed in the order of `kMaterials`.
CraftCost craftItem::cost() const { return {{wood, iron, rock, powder, lava, diamond}, gold, gem}; }

void craftItem::Start() {
    // Only the card marked as first selects itself: it moves the frame onto itself and registers
    // with the page, so a craft press has a recipe before any card is tapped.
    if (!targetFirst) return;
    if (GameObject* frame = GameObject::Find("selectCraft")) frame->transform().SetPosition(transform().position());
    if (GameObject* page = GameObject::Find(mainCraftSystem::kObjectName))
        if (auto* system = page->GetComponent<mainCraftSystem>()) system->selectedItemCraft = gameObject()->ref();
    UpdateResourceView();
}

void craftItem::UpdateResourceView() {
    // Starts true and is narrowed by each check below; one short material is enough to close the
    // button.
    canCreate = true;
    const CraftCost c = cost();
    for (size_t i = 0; i < kMaterials.size(); ++i) {
        const int owned = PlayerProfile::GetInt(kMaterials[i]);
        const bool enough = owned >= c.materials[i];
        canCreate = canCreate && enough;
        ShowText(std::string("t_") + kMaterials[i], std::to_string(owned) + " / " + std::to_string(c.materials[i]),
                 enough ? kEnough : kShort);
    }
    const bool goldOk = PlayerProfile::GetInt("gold") >= c.gold, gemOk = PlayerProfile::GetInt("gem") >= c.gem;
    ShowText("t_goldNeed", std::to_string(c.gold), goldOk ? kEnough : kShort);
    ShowText("t_gemNeed", std::to_string(c.gem), gemOk ? kEnough : kShort);
    canCreate = canCreate && goldOk && gemOk;
    // A goods recipe naming no counted key would take the price and give nothing.
    if (itsResource && !IsCountedGood(identificator)) {
        log::Warn("crafting: recipe \"", gameObject()->name, "\" names \"", identificator, "\", not a counted good");
        canCreate = false;
    }
    // The gate covers the price and the key, not whether there is room for a weapon or a counter
    // is full; Craft refuses those on the press.
    GateButton(GameObject::Find("b_craftItem"), canCreate);
}

Purchase craftItem::CraftThisItem() {
    const Purchase made = Craft(cost(), itsResource, identificator);
    // The menu's inventory view shows the new item at once.
    if (!made.made.empty())
        if (GameObject* menu = GameObject::Find("Menu")) menu->SendMessage("UpdateItemsView");
    // Runs after a refusal too, so the labels and the gate match the profile either way.
    UpdateResourceView();
    return made;
}

}  // namespace sk::menu
