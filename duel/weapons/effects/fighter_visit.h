// The walk the body effects share: from a touched part to its fighter's root, then over every
// active rigid body and collider under it, with the markers that single pieces out.
#pragma once
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace sk::duel::effects {

// The object a touched part hangs from (the fighter's root); the part itself at the top.
GameObject* FighterRoot(GameObject* part);
// Whether the object of `c` carries an enabled TelepoterManager (a piece allowed through portals).
bool Marked(const Component& c);
// Whether the object of `c` carries a DestroyerManager (a projectile).
bool IsProjectile(const Component& c);

template <typename F> void ForEachBody(GameObject* root, F&& fn) {
    if (root) root->ForEachComponentInChildren<Rigidbody2D>(false, fn);
}
template <typename F> void ForEachCollider(GameObject* root, F&& fn) {
    if (root) root->ForEachComponentInChildren<Collider2D>(false, fn);
}
// Every collider under `root` switched on or off.
void SetColliders(GameObject* root, bool on);
// A body taken hold of: its foot lets go of any lift and it no longer turns.
void Seize(Rigidbody2D& body);

}  // namespace sk::duel::effects
