// The crafting page on "200.Craft": the selected recipe, the three pages of the recipe strip
// and every tap on a recipe, the craft button and the page arrows.
#pragma once
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "profile/player_profile.h"

namespace sk::menu {

class mainCraftSystem final : public Component {
public:
    static constexpr const char* kObjectName = "200.Craft";
    static constexpr int kPages = 3;
    static constexpr float kPageWidth = 20;  // units between the pages of "_CraftView"

    Ref<GameObject> selectedItemCraft;       // the selected recipe
    std::string createEffect;                // template spawned on a successful craft
    int craftView = 0;                       // page of the recipe strip, 0..2

    void UpdateResourceViewSelected();       // refresh of the selected recipe (chests, spin wheel)
    void CraftViewMain();                    // wraps craftView, writes "t_craftListNum", slides "_CraftView"
    void Select(GameObject* recipe);         // frame, selection and refresh

    const MessageTable* messages() const override;

private:
    void Start() override;
    void Update() override;  // taps, and a re-gate after any change of the profile
    ProfileWatch watch_;
};

}  // namespace sk::menu
