// Scene steps the menu screens share: finding, moving, tinting and labelling named
// objects, and the button rule (tag "Button" and a colour when available, "Untagged" and grey
// when not). Every call skips a missing object.
#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class GameObject;
}

namespace sk::menu {

constexpr Color kGreyedOut = Color::Grey();
constexpr Color kAvailableGreen = Color::Green();

// The active object named `name`, or null.
GameObject* Named(const std::string& name);
void DestroyNamed(const std::string& name);
// Puts `g` at the world position of `onto`.
void MoveOnto(GameObject* g, GameObject* onto);
void SetLocal(GameObject* g, Vec2 local);
void SetWorld(GameObject* g, Vec2 world);
// The colour of the object's own sprite (or interface image).
void TintSprite(GameObject* g, Color c);
// Writes a world text (TextMesh) or an interface text (Text), whichever the object carries.
void SetText(GameObject* g, const std::string& text);
void SetTextColor(GameObject* g, Color c);
// The button rule: pressable ("Button", `on`) or greyed and untagged.
void GateButton(GameObject* button, bool available, Color on = kAvailableGreen);
// The menu's SetGoldGem: "gold" += gold, "gem" += gem (negative spends, nothing is refused),
// then the header's "CoinText" and "DiamondText" show both.
void SetGoldGem(int gold, int gem);

}  // namespace sk::menu
