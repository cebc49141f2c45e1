// The few scene steps every economy page repeats beyond those of menu_objects.h: taps under the
// pointer, coloured labels, sounds on named objects and the header's currency texts.
#pragma once
#include <string>
#include <vector>

#include "menu/menu_objects.h"  // GateButton, TintSprite
#include "platform/core/color.h"

namespace sk {
class GameObject;
}

namespace sk::menu {

constexpr Color kAvailable = Color::Green();           // a button that can be pressed
constexpr Color kUnavailable = Color::Grey();          // greyed out, tag "Untagged"
constexpr Color kShort = Color::Red();                 // an amount below its cost
constexpr Color kEnough = Color::Green();              // an amount that covers its cost

// The objects under the primary pointer when it went down this frame (a 2D ray of zero length
// from its world point through the main camera); empty on every other frame.
std::vector<GameObject*> HitsOnPointerDown();
// The first of those hits carrying `tag`, or null.
GameObject* TappedWithTag(const std::vector<GameObject*>& hits, const std::string& tag);

// Writes a world or interface text on `g`; the colour only when given.
void ShowText(GameObject* g, const std::string& text);
void ShowText(GameObject* g, const std::string& text, Color color);
void ShowText(const std::string& objectName, const std::string& text);
void ShowText(const std::string& objectName, const std::string& text, Color color);
void TintText(GameObject* g, Color color);

// Plays the sound source on the object named `objectName`, when there is one.
void PlaySoundOn(const std::string& objectName);

// The menu's SetGoldGem: adds to "gold" and "gem" (negative spends) and rewrites the header's
// "CoinText" and "DiamondText".
void SetGoldGem(int gold, int gem);

// The object named `name` in the tree under `root` (itself included), active or not; null when
// missing.
GameObject* FindInTree(GameObject* root, const std::string& name);

}  // namespace sk::menu
