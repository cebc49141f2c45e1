// Physics layers of an arena battle and the collision matrix between them. Every fighter gets
// a slot with a limb layer and a layer for the weapon it holds: a held weapon passes through
// its own fighter's limbs (the cord already keeps it off the body), so swinging never bumps
// the weapon's own legs and never starts its hit cool-down.
#pragma once

namespace sk {
class GameObject;
}

namespace sk::arena::layers {

constexpr int kScenery = 0;        // floor, walls, ceiling, platforms
constexpr int kButtons = 5;        // in-world buttons found by the camera's ray; they push nothing
constexpr int kFighter = 8;        // "_BodyMain" of every fighter; fighters pass through each other
constexpr int kFreeWeapon = 9;     // weapons nobody holds
constexpr int kEffect = 11;        // effects and markers; they push nothing
constexpr int kSlots = 8;          // slot 0 is the hero's; opponents take 1..7 in turn
constexpr int kFirstHeldWeapon = 12;  // 12..19: weapon held by the fighter of slot 0..7
constexpr int kFirstLimb = 20;        // 20..27: limbs of the fighter of slot 0..7

constexpr int HeldWeaponLayer(int slot) { return kFirstHeldWeapon + slot; }
constexpr int LimbLayer(int slot) { return kFirstLimb + slot; }
constexpr bool IsLimbLayer(int layer) { return layer >= kFirstLimb && layer < kFirstLimb + kSlots; }

// The slot for a new fighter: 0 for the hero, else the next of 1..7.
int NextSlot(bool hero);
// The layer a weapon takes in the hands of `body` (a "_BodyMain"): its fighter's held-weapon
// layer, found from the limbs beside it; kFreeWeapon when it has none.
int WeaponLayerFor(const GameObject* body);

// Writes the arena's collision matrix into the running engine's physics (idempotent).
void ApplyArenaLayers();

}  // namespace sk::arena::layers
