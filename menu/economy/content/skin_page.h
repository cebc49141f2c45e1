// The skin page of the inventory screen: the grid of skins, the preview of the picked one with
// its hit-point bonus, and the buy and wear buttons.
#pragma once

namespace sk {
class GameObject;
class Transform;
}

namespace sk::menu {

constexpr const char* kSkinCellTemplate = "skinCell";

// Fills the page object "300.Skins" (`page`, placed by the menu) around its local (0, 0),
// within x -8.5..8.5 and y -4.4..3.4. Needs "_SkinCollector" in the scene.
void BuildSkinsPage(Transform* page);

}  // namespace sk::menu
