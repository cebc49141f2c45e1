// The skin page: a grid of every skin with its name and price, a preview of the picked one,
// and the buttons that buy (and wear) or wear it.
#pragma once
#include <string>

#include "menu/economy/purchase.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "profile/player_profile.h"

namespace sk::menu {

// Buys skin `skin` for `price` gold and wears it, checked now and in one transaction; refused,
// with nothing spent, when the gold does not cover it or the skin is already owned.
Purchase BuySkin(int skin, int price);
// Wears an owned skin; false when it is not owned.
bool WearSkin(int skin);

class SelectSkin final : public Component {
public:
    std::string itemPrefab;             // template of one grid cell
    Ref<GameObject> skinCollector;      // "_SkinCollector"
    Ref<GameObject> pickSkin;           // the selection frame
    Ref<GameObject> b_useSkin, b_buySkin, t_hpSkinBonus;
    int skinGold = 0;                   // price of the shown skin
    std::string selectedSkin;           // decimal number of the shown skin

    void UpdateItemsView();             // rebuilds the grid under this object
    void SetSkinView(int k);            // the preview wears skin k
    void Tap(GameObject* hit);          // a tapped cell or button

    const MessageTable* messages() const override;

private:
    void Start() override;
    void Update() override;     // taps, and a re-gate of "b_buySkin" after any change of the profile
    int selected() const;
    void GateBuy();
    ProfileWatch watch_;
};

class skinOne final : public Component {
public:
    Ref<GameObject> skinNames, skinCost;  // name and price labels
    void SetParams(int i);
    const MessageTable* messages() const override;
};

}  // namespace sk::menu
