#include "menu/economy/main_craft_system.h"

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
    if (craftView < 0) craftView = kPages - 1;
    if (craftView >= kPages) craftView = 0;
    ShowText("t_craftListNum", std::to_string(craftView + 1) + " / " + std::to_string(kPages));
    if (GameObject* strip = GameObject::Find("_CraftView"))
        strip->transform().SetLocalPosition({kPageWidth * static_cast<float>(craftView), 0});
}

void mainCraftSystem::Select(GameObject* recipe) {
    auto* item = recipe ? recipe->GetComponent<craftItem>() : nullptr;
    if (!item) return;
    selectedItemCraft = recipe->ref();
    if (GameObject* frame = GameObject::Find("selectCraft")) frame->transform().SetPosition(recipe->transform().position());
    item->UpdateResourceView();
}

void mainCraftSystem::Update() {
    if (watch_.Moved()) UpdateResourceViewSelected();
    const std::vector<GameObject*> hits = HitsOnPointerDown();
    if (hits.empty()) return;
    if (GameObject* recipe = TappedWithTag(hits, "CraftItem")) {
        PlaySoundOn("s_click");
        Select(recipe);
        return;
    }
    GameObject* button = TappedWithTag(hits, "Button");
    if (!button) return;
    if (button->name == "b_craftItem") {
        auto* recipe = selectedItemCraft ? selectedItemCraft->GetComponent<craftItem>() : nullptr;
        if (!recipe || !ShowIfRefused(recipe->CraftThisItem())) return;
        if (!createEffect.empty() && Prefabs::Has(createEffect))
            Prefabs::Instantiate(createEffect, selectedItemCraft->transform().position());
        PlaySoundOn("s_blacksmith");
    } else if (button->name == "b_craftListR") {
        ++craftView;
        CraftViewMain();
    } else if (button->name == "b_craftListL") {
        --craftView;
        CraftViewMain();
    }
}

}  // namespace sk::menu
