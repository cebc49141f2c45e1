// The character page of the inventory screen: "100.Character" with the level, the eight skill
// icons and levels, the price and the level-up button.
#pragma once

namespace sk {
class GameObject;
class Transform;
}

namespace sk::menu {

// Builds the page around local (0, 0) of `parent` (about 17 x 8 units, y from -4.6 to 3.2).
GameObject* BuildCharacterPage(Transform* parent);

}  // namespace sk::menu
