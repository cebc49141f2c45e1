// The skin page of the inventory screen: the grid of skins, the preview of the picked one with
// its hit-point bonus, and the buy and wear buttons.
#pragma once

namespace sk {
class GameObject;
class Transform;
}

namespace sk::menu {

constexpr const char* kSkinCellTemplate = "skinCell";

// Builds the page around local (0, 0) of `parent` (about 17 x 8 units, y from -4.6 to 3.2).
// Needs "_SkinCollector" in the scene.
GameObject* BuildSkinPage(Transform* parent);

}  // namespace sk::menu
