// The main menu's look, drawn by code: cards, pressable buttons with their own face sprite (the
// sprite the button rule greys), world texts and the icons of the tabs and pages.
#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class GameObject;
class TextMesh;
class Transform;
}  // namespace sk

namespace sk::menu::look {

// Sorting bands: pages, then their buttons, then the tab bar, then pop-ups over everything.
constexpr int kPageOrder = 100;
constexpr int kButtonOrder = 150;
constexpr int kTabOrder = 300;
constexpr int kPopupOrder = 400;

constexpr Color kBackground = Color::Bytes(24, 28, 48);
constexpr Color kCard = Color::Bytes(40, 48, 84);
constexpr Color kCardLight = Color::Bytes(58, 70, 118);
constexpr Color kInk = Color::Bytes(244, 240, 230);
constexpr Color kMutedInk = Color::Bytes(170, 178, 204);
constexpr Color kGold = Color::Bytes(255, 206, 60);
constexpr Color kPlayGreen = Color::Bytes(64, 186, 84);
constexpr Color kAccent = Color::Bytes(246, 146, 30);
constexpr Color kDanger = Color::Bytes(214, 62, 58);
constexpr Color kTabFace = Color::Bytes(243, 236, 222);

// A rounded card with a soft shadow, centred on local `at`.
GameObject* Card(const std::string& name, Transform* parent, Vec2 at, Vec2 size, Color body, int order);
// A plain shape: a rounded box of `size` (or a sprite made by `icon` code elsewhere).
GameObject* Box(const std::string& name, Transform* parent, Vec2 at, Vec2 size, Color color, int order,
                float corner = 0.25f);
// A world text centred on `at`, `em` units tall.
TextMesh* Caption(const std::string& name, Transform* parent, Vec2 at, const std::string& text, float em,
                  Color color, int order, bool bold = true);
// A pressable object tagged "Button" with a trigger box of `size`: its own rounded sprite is its
// face (tinted `face`), its first child is its label (the tab colouring relies on that), and it
// has a shadow and a shine. `iconName` (see Icon) sits left of the label, or alone when the
// label is empty.
GameObject* Button(const std::string& name, Transform* parent, Vec2 at, Vec2 size, Color face,
                   const std::string& label, const std::string& iconName, int order, Color ink = kInk);
// Icons drawn from shapes, `s` units tall, centred on local `at`: "shop", "play", "online",
// "items", "info", "wheel", "trophy", "lock", "gold", "gem", "arrowLeft", "arrowRight", "sword",
// "skull", "dummy", "fighter", "crowd", "fist", "speaker", "heart", "star", "chest", "hammer",
// "shirt", "plus", "camera". Unknown names draw nothing.
void Icon(const std::string& iconName, Transform* parent, Vec2 at, float s, Color color, int order);

}  // namespace sk::menu::look
