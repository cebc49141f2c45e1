// The time bomb some maps place: a round bomb on the ground that fighters and shots can shove
// about, its countdown in large digits over it; when it goes off its blast pushes and hurts
// whichever fighter it reaches.
#pragma once
#include "platform/core/math.h"

namespace sk {
class GameObject;
class Transform;
}  // namespace sk

namespace sk::duel::maps {

// Gives `g` (a hazard of the map, with its body if it has one) a hit on each side: it pushes and
// hurts whichever fighter it reaches, through that fighter's torso and health bar (when the arena
// has them).
void HurtsBothSides(GameObject* g, float damage, float push);

// The bomb resting on the ground whose top is at `at.y`, centred on `at.x`, under `map`.
GameObject* BuildTimeBombProp(Transform* map, Vec2 at);

}  // namespace sk::duel::maps
