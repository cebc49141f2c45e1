// Launching a pre-made projectile from a weapon: it takes the weapon's position and rotation
// (turned by `turn` degrees), is switched on (off and on first when `restart`, so its own
// components start over), and gets `impulse` in its own axes: it flies along the weapon. One
// taken from its pool (inactive) or restarted leaves at rest, as a body switched on again does;
// one launched again while still in flight keeps its motion (the two-handed spear, which
// throws its spear again in flight, stops it itself first).
#pragma once
#include "platform/core/math.h"

namespace sk {
class GameObject;
class Transform;
}  // namespace sk

namespace sk::duel::weapons {

// Shows a short-lived effect (a muzzle flash) again from its start.
void Flash(GameObject* effect);

void LaunchProjectile(GameObject* projectile, const Transform& from, Vec2 impulse, float turn = 0, bool restart = false);


}  // namespace sk::duel::weapons
