// The in-world button the player pressed this frame: when the primary pointer went down, the
// first object tagged "Button" among the colliders under it (a button drawn over the floor or a
// fighter is still found, whichever collider the query names first).
#pragma once

namespace sk {
class GameObject;
class Transform;
}  // namespace sk

namespace sk::arena {

// Null when the pointer did not go down this frame or hit no button; with `within`, only
// buttons inside that object count.
GameObject* TappedButton(const Transform* within = nullptr);

}  // namespace sk::arena
