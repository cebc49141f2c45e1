// The six-stone gauntlet and the pickaxe each fighter carries inactive until the round's weapon
// choice, with the objects their ultimates show: the shield bubble, the black hole, the slowing
// field and the ray; the TNT with its blast, the rock and the piston.
#pragma once
#include "duel/weapons/catalogue.h"

namespace sk::duel {

struct StoneBuild {
    float maniment = 60;
    float length = 1.1f, width = 0.92f, mass = 0.5f;   // the gauntlet
    float DAMAGE = 0.025f, push = 3.5f;                // a punch with it
    float shieldSize = 5;                              // the bubble grows to this scale
    int shieldSteps = 150;
    float holeRadius = 4.5f, holePull = -55;           // the black hole's reach and pull
    int holeSteps = 170;
    float holeDamage = 0.08f;
    float slowRadius = 4.5f, slowDrag = 9;             // the slowing field
    int slowSteps = 180;
    float rayMass = 3, rayDamage = 0.16f, rayPush = 1.2f;
    int raySteps = 45;
};
const StoneBuild& InfinityGauntletTuning();

struct PiocheBuild {
    float maniment = 60;
    float length = 1.9f, width = 0.16f, mass = 0.6f;   // the handle
    float DAMAGE = 0.025f, push = 3.5f;                // the pick's head
    float tntMass = 0.2f, tntDamage = 0.45f, tntPush = 1.6f;
    int tntFuse = 60;
    float rockSize = 2.2f, rockMass = 6, rockDamage = 0.12f, rockPush = 1.2f;
    int rockSteps = 120;
    float pistonSpeed = 30, pistonDamage = 0.12f, pistonPush = 1.5f;
    int pistonSteps = 45;
};
const PiocheBuild& PiocheTuning();

// The builders of the catalogue's gauntlet and pickaxe slots.
void BuildInfinityGauntlet(const WeaponGear& gear, WeaponObjects& out);
void BuildPioche(const WeaponGear& gear, WeaponObjects& out);

}  // namespace sk::duel
