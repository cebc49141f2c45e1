// The character page of the inventory screen: "100.Character" with the level, the eight skill
// icons and levels, the price and the level-up button.
#pragma once

namespace sk {
class GameObject;
class Transform;
}

namespace sk::menu {

// Fills the page object "100.Character" (`page`, placed by the menu) around its local (0, 0),
// within x -8.5..8.5 and y -4.4..3.4.
void BuildCharacterPage(Transform* page);

}  // namespace sk::menu
