// What each duel fighter carries beyond its body: the sword in its hand (inactive until the
// round's weapon choice) and the shield bubble its shield charge raises; and the wiring of
// each weapon's hits to the other fighter's torso and health bar.
#pragma once
#include <memory>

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
class Sword;
class WeaponCollisionManager;

// A child object drawn with `art` at `at` under `parent` (no parent: a scene root).
GameObject* SpriteObject(const char* name, Transform* parent, Vec2 at, std::shared_ptr<Sprite> art, Vec2 size, Color c,
                         int order);

// The sword's tuning (scene values of the hand weapon).
struct SwordBuild {
    float length = 2.5f, width = 0.2f, mass = 2;
    float handLimit = 25;           // degrees the blade turns in the hand either way
    float speed2 = 14;              // dash speed
    float DAMAGE = 0.04f;
    float chocpowerWeapon = 5, chocpowerTete = 7, chocpowerMember = 6, chocpowerSmallMember = 6;
};
const SwordBuild& SwordTuning();

// Puts a sword in the hand of the fighter `fighter` (its side by `right`) and gives it its
// shield; `gauge` shows the sword's charge on the display.
Sword* EquipFighter(GameObject* fighter, bool right, SpriteRenderer* gauge);
// A hit component for a striking object `g` of a side (`right`) that strikes only the other
// fighter's body, with one push factor for every kind of part; `tip` is the owner's arm tip
// (null for a hazard of the map).
WeaponCollisionManager* SideHit(GameObject* g, bool right, Rigidbody2D* rb, GameObject* tip, float damage, float push);
// Points every hit component of a side at the other fighter's torso and health bar.
void WireHits(bool right, barre* otherBar);

}  // namespace sk::duel
