// The melee weapons each fighter carries inactive until the round's weapon choice: the sword in
// the hand, with its charge bar, dash flame and hit spark.
#pragma once
#include "duel/weapons/catalogue.h"

namespace sk::duel {

// The sword's tuning (scene values of the hand weapon).
struct SwordBuild {
    float length = 2.5f, width = 0.2f, mass = 2;
    float handLimit = 25;           // degrees the blade turns in the hand either way
    float speed2 = 14;              // dash speed
    float DAMAGE = 0.04f;
    float chocpowerWeapon = 5, chocpowerTete = 7, chocpowerMember = 6, chocpowerSmallMember = 6;
};
const SwordBuild& SwordTuning();

// The builder of the catalogue's sword slot.
void BuildSword(const WeaponGear& gear, WeaponObjects& out);

}  // namespace sk::duel
