/*
 * Turns taps into selections, crafts and page turns on the crafting page. Update handles at most
 * one tapped object a frame, after refreshing the amounts when the profile has changed. Select
 * stores the recipe in selectedItemCraft, and both the refresh and the craft button reach the
 * recipe component through that reference, so nothing is crafted before a selection.
 */
#include "menu/economy/main_craft_system.h"

#include "arena/tapped_button.h"
#include "menu/economy/craft_item.h"
#include "menu/economy/menu_controls.h"
#include "platform/scene/prefab.h"

namespace sk::menu {

const MessageTable* mainCraftSystem::messages() const {
    static const MessageTable table{
        {"UpdateResourceViewSelected", &mainCraftSystem::UpdateResourceViewSelected},
        {"CraftViewMain", &mainCraftSystem::CraftViewMain},
    };
    return &table;
}

void mainCraftSystem::Start() { CraftViewMain(); }

void mainCraftSystem::UpdateResourceViewSelected() {
    if (auto* recipe = selectedItemCraft ? selectedItemCraft->GetComponent<craftItem>() : nullptr)
        recipe->UpdateResourceView();
}

void mainCraftSystem::CraftViewMain() {
    // Both ends wrap, so the arrow branches step craftView without a check: -1 becomes 2 and 3
    // becomes 0. Page 2 reads "3 / 3" and puts the strip at x = 40.
    if (craftView < 0) craftView = kPages - 1;
    if (craftView >= kPages) craftView = 0;
    ShowText("t_craftListNum", std::to_string(craftView + 1) + " / " + std::to_string(kPages));
    if (GameObject* strip = GameObject::Find("_CraftView"))
        strip->transform().SetLocalPosition({kPageWidth * static_cast<float>(craftView), 0});
}

void mainCraftSystem::Select(GameObject* recipe) {
    auto* item = recipe ? recipe->GetComponent<craftItem>() : nullptr;
    // An object without a recipe component leaves the earlier selection and frame as they were.
    if (!item) return;
    selectedItemCraft = recipe->ref();
    if (GameObject* frame = GameObject::Find("selectCraft")) frame->transform().SetPosition(recipe->transform().position());
    item->UpdateResourceView();
}

void mainCraftSystem::Update() {
    if (watch_.Moved()) UpdateResourceViewSelected();
    GameObject* hit = arena::TopTapped({"CraftItem", "Button"});
    if (!hit) return;
    if (hit->CompareTag("CraftItem")) {
        PlaySoundOn("s_click");
        Select(hit);
        return;
    }
    if (hit->name == "b_craftItem") {
        auto* recipe = selectedItemCraft ? selectedItemCraft->GetComponent<craftItem>() : nullptr;
        // A refused craft shows its reason here and returns before the effect and the sound.
        if (!recipe || !ShowIfRefused(recipe->CraftThisItem())) return;
        if (!createEffect.empty() && Prefabs::Has(createEffect))
            Prefabs::Instantiate(createEffect, selectedItemCraft->transform().position());
        PlaySoundOn("s_blacksmith");
    } else if (hit->name == "b_craftListR") {
        ++craftView;
        CraftViewMain();
    } else if (hit->name == "b_craftListL") {
        --craftView;
        CraftViewMain();
    }
}

}  // namespace sk::menu
