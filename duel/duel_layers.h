// Physics layers of the duel and the collision matrix between them. The layers are part of the
// rules: hits, out-of-bounds zones and weapons tell the two sides apart by them.
#pragma once

namespace sk::duel::layers {

constexpr int kButtons = 5;        // in-world buttons, found by queries only
constexpr int kLeftBody = 8;       // the left fighter's body parts
constexpr int kLeftWeapon = 9;     // the left fighter's weapons
constexpr int kGround = 10;        // ground and scenery
constexpr int kRightBody = 11;     // the right fighter's body parts
constexpr int kRightWeapon = 12;   // the right fighter's weapons
constexpr int kProp = 16;          // other solid props
constexpr int kLeftSpecial = 18;   // special layers of the left weapons (boots, an axe's leap)
constexpr int kRightSpecial = 19;  // and of the right ones
constexpr int kIntangible = 20;    // a body part passing through fighters for a while

constexpr bool IsFighterBody(int layer) { return layer == kLeftBody || layer == kRightBody; }

// Writes the whole duel matrix into the running engine's physics (every pair, so nothing of a
// scene loaded before is left over), and places the object that gives every pair back its
// collisions when the scene goes: the arena's and the menus' layers mean other things.
void ApplyDuelLayers();

}  // namespace sk::duel::layers
