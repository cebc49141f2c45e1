// The in-world object the player pressed this frame. Every tap of the game goes through this one
// rule, in this order:
// 1. a press that lands on the interface (a canvas's button, field, stick or image that takes
//    presses) belongs to the interface and reaches no world object;
// 2. of the colliders under the pointer, the topmost pop-up sheet (modal_sheet.h) confines the
//    press to its pop-up, whatever the tags of what lies beneath;
// 3. of what remains, the object drawn on top among those carrying one of the asked tags is
//    pressed (a button drawn over the floor, a fighter or another screen is found whichever
//    collider the query names first).
#pragma once
#include <initializer_list>

#include "platform/core/math.h"

namespace sk {
class GameObject;
class Transform;
}  // namespace sk

namespace sk::arena {

// Null when the pointer did not go down this frame or the press reached no object with one of
// `tags`; with `within`, only objects inside that one count.
GameObject* TopTapped(std::initializer_list<const char*> tags, const Transform* within = nullptr);
inline GameObject* TappedButton(const Transform* within = nullptr) { return TopTapped({"Button"}, within); }

// Whether a pop-up's sheet lies under the screen point (pixels): the interface drawn over the
// world (the menu's header) asks it, so that an open pop-up takes those presses too.
bool PopUpOpenAt(Vec2 screen);

}  // namespace sk::arena
