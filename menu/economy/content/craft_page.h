// The crafting page of the inventory screen: "200.Craft" with the recipe strip of three pages,
// the selection frame, the cost panel and the craft button.
#pragma once

namespace sk {
class GameObject;
class Transform;
}

namespace sk::menu {

// Builds the page around local (0, 0) of `parent`, within about 17 x 8 units (y from -4.6 to
// 3.2). Needs "_WeaponCollector" in the scene for the weapon icons.
GameObject* BuildCraftPage(Transform* parent);

}  // namespace sk::menu
