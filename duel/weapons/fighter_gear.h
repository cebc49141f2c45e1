// What each duel fighter carries beyond its body: the shield bubble its shield charge raises,
// every weapon of the catalogue (inactive until the round's weapon choice), and the wiring of
// each weapon's hits to the other fighter's torso and health bar.
#pragma once
#include <memory>

#include "duel/weapons/catalogue.h"
#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class GameObject;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace sk

namespace sk::duel {

class barre;
class WeaponCollisionManager;
class WeaponManager;

// A child object drawn with `art` at `at` under `parent` (no parent: a scene root).
GameObject* SpriteObject(const char* name, Transform* parent, Vec2 at, std::shared_ptr<Sprite> art, Vec2 size, Color c,
                         int order);

// Gives the fighter `fighter` (its side by `right`) its shield bubble.
void EquipFighter(GameObject* fighter, bool right);
// Builds every weapon in the game on the fighter (inactive) and files its objects and pools in
// `manager`'s slots; `gauge` shows the ready state on the display.
void EquipWeapons(GameObject* fighter, bool right, SpriteRenderer* gauge, WeaponManager& manager);
// A hit component for a striking object `g` of a side (`right`) that strikes only the other
// fighter's body, with one push factor for every kind of part; `tip` is the owner's arm tip
// (null for a hazard of the map).
WeaponCollisionManager* SideHit(GameObject* g, bool right, Rigidbody2D* rb, GameObject* tip, float damage, float push);
// Points every hit component of a side at the other fighter's torso and health bar.
void WireHits(bool right, barre* otherBar);

}  // namespace sk::duel
