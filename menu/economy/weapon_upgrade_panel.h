// The rune upgrade panel of an inventory item, a copy of the menu's "upgradeWeaponPanel"
// template: pick a rune kind or the scroll, see the counts and the gold cost, upgrade.
#pragma once
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "profile/player_profile.h"

namespace sk::menu {

class weaponUpgradePanel final : public Component {
public:
    static constexpr const char* kTemplate = "upgradeWeaponPanel";

    std::string itemName;          // item number being upgraded
    int runeReq = 0;               // runes (and thousands of gold) one upgrade costs
    std::string selectedRune;      // name of the picked rune button
    std::string curRunePrefName;   // profile key of the picked kind
    std::string itemHash;          // bonus vector of the picked kind
    Ref<GameObject> runeSelectBg, upgradeButtonPanel;

    void SetUpgradePanel(std::string ss);
    void SetRunesCount();
    void CheckUpdateButton();
    void AddStatsToItem(std::string fullItem);
    // The taps of the panel, by the tapped object (tag "Rune" picks, tag "Button" presses).
    void Pick(GameObject* rune);
    void Press(GameObject* button);

    const MessageTable* messages() const override;

private:
    void Start() override;
    void Update() override;  // taps, and a refresh after any change of the profile
    GameObject* Part(const std::string& name) const;  // an object of this panel by name
    void ShowPicture();
    void AfterUpgrade();
    ProfileWatch watch_;
};

}  // namespace sk::menu
