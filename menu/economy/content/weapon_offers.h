// The shop's weapon offers: four daily weapons for gems, each with its buy button.
#pragma once

namespace sk {
class GameObject;
class Transform;
}

namespace sk::menu {

// Builds the row of the four offers (with `ShopMainMenu`, which draws them once a day) around
// local (0, 0) of `parent`, about 17 x 5 units. Needs "_WeaponCollector" in the scene.
GameObject* BuildWeaponOffers(Transform* parent);

}  // namespace sk::menu
