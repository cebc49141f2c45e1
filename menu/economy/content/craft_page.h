// The crafting page of the inventory screen: "200.Craft" with the recipe strip of three pages,
// the selection frame, the cost panel and the craft button.
#pragma once

namespace sk {
class GameObject;
class Transform;
}

namespace sk::menu {

// Fills the page object "200.Craft" (`page`, placed by the menu) around its local (0, 0), within
// x -8.5..8.5 and y -4.4..3.4. Needs "_WeaponCollector" in the scene for the weapon icons.
void BuildCraftPage(Transform* page);

}  // namespace sk::menu
