// The scene steps the economy pages add to the menus' shared ones (menu_objects.h): labels
// written with their colour, sounds on named objects, lookups in a subtree. Taps are found by
// arena/tapped_button.h, as everywhere.
#pragma once
#include <string>

#include "menu/menu_objects.h"
#include "platform/core/color.h"

namespace sk {
class GameObject;
}

namespace sk::menu {

constexpr Color kUnavailable = kGreyedOut;             // greyed out, tag "Untagged"
constexpr Color kShort = Color::Red();                 // an amount below its cost
constexpr Color kEnough = Color::Green();              // an amount that covers its cost

// Writes the text of `g` (or of the active object named `objectName`) and its colour.
void ShowText(GameObject* g, const std::string& text, Color color);
void ShowText(const std::string& objectName, const std::string& text, Color color);
void ShowText(const std::string& objectName, const std::string& text);

// Plays the sound source on the object named `objectName`, when there is one.
void PlaySoundOn(const std::string& objectName);

// The object named `name` in the tree under `root` (itself included), active or not; null when
// missing.
GameObject* FindInTree(GameObject* root, const std::string& name);

}  // namespace sk::menu
