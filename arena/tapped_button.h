// The in-world button the player pressed this frame: when the primary pointer went down, the
// object drawn on top among the tagged colliders under it (a button drawn over the floor, a
// fighter or another screen is found whichever collider the query names first, and a pop-up's
// buttons win over the screen under it).
#pragma once
#include <initializer_list>

namespace sk {
class GameObject;
class Transform;
}  // namespace sk

namespace sk::arena {

// Null when the pointer did not go down this frame or hit no object with one of `tags`; with
// `within`, only objects inside that one count.
GameObject* TopTapped(std::initializer_list<const char*> tags, const Transform* within = nullptr);
inline GameObject* TappedButton(const Transform* within = nullptr) { return TopTapped({"Button"}, within); }

}  // namespace sk::arena
