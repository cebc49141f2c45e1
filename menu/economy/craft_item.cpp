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

bool CanPay(const CraftCost& cost) {
    for (size_t i = 0; i < kMaterials.size(); ++i)
        if (PlayerProfile::GetInt(kMaterials[i]) < cost.materials[i]) return false;
    return PlayerProfile::GetInt("gold") >= cost.gold && PlayerProfile::GetInt("gem") >= cost.gem;
}

void Pay(const CraftCost& cost) {
    for (size_t i = 0; i < kMaterials.size(); ++i)
        if (cost.materials[i] != 0)
            PlayerProfile::SetInt(kMaterials[i], PlayerProfile::GetInt(kMaterials[i]) - cost.materials[i]);
    SetGoldGem(-cost.gold, -cost.gem);
}

std::string CraftedWeaponCode(std::string_view identificator) {
    auto draw = [](int lo, int hiInclusive) { return ";" + std::to_string(Random::RangeInt(lo, hiInclusive + 1)); };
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

bool IsCountedGood(std::string_view key) {
    const KeyRow* row = FindKeyRow(key);
    return row && row->shape == KeyShape::Exact && row->kind == ValueKind::Int;
}

const MessageTable* craftItem::messages() const {
    static const MessageTable table{
        {"UpdateResourceView", &craftItem::UpdateResourceView},
        {"CraftThisItem", &craftItem::CraftThisItemMessage},
    };
    return &table;
}

CraftCost craftItem::cost() const { return {{wood, iron, rock, powder, lava, diamond}, gold, gem}; }

void craftItem::Start() {
    if (!targetFirst) return;
    if (GameObject* frame = GameObject::Find("selectCraft")) frame->transform().SetPosition(transform().position());
    if (GameObject* page = GameObject::Find(mainCraftSystem::kObjectName))
        if (auto* system = page->GetComponent<mainCraftSystem>()) system->selectedItemCraft = gameObject()->ref();
    UpdateResourceView();
}

void craftItem::UpdateResourceView() {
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
    GateButton(GameObject::Find("b_craftItem"), canCreate);
}

std::string craftItem::CraftThisItem() {
    std::string made;
    if (itsResource && !IsCountedGood(identificator)) return made;
    Pay(cost());
    if (itsResource) {
        AddToIntKey(identificator, 1);
    } else {
        made = inventory::CreateWeaponItem(CraftedWeaponCode(identificator)).number;
        // The menu's inventory view shows the new item at once.
        if (GameObject* menu = GameObject::Find("Menu")) menu->SendMessage("UpdateItemsView");
    }
    UpdateResourceView();
    return made;
}

}  // namespace sk::menu
