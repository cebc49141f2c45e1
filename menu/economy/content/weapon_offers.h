// The shop's weapon offers: four daily weapons for gems, each with its buy button.
#pragma once

namespace sk {
class GameObject;
class Transform;
}

namespace sk::menu {

// Builds the row of the four offers (with `ShopMainMenu`, which draws them once a day) around
// local (0, 0) of `parent`, within x -8.5..8.5 and y -3.4..3.0. Needs "_WeaponCollector".
void BuildWeaponOffers(Transform* parent);

}  // namespace sk::menu
