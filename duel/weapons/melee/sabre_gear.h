// The lightsaber, the saw, the scythe and the ice-cream cone each fighter carries inactive until
// the round's weapon choice, with their effects: the sabres' force powers, the scythe's ring and
// the cone's scoop with the eruption it raises.
#pragma once
#include "duel/weapons/catalogue.h"

namespace sk::duel {

// Scene values of the four weapons.
struct SabreBuild {
    float scale = 0.45f;             // the sabre's own scale: its blade is 5 units long unscaled
    float mass = 1.5f;
    float maniment = 15;
    float otherDamage = 0.012f;      // the other hand's sabre: a guard more than a blade
    float lightningDamage = 0.03f, lightningPush = 4, lightningReach = 6;
    float punchDamage = 0.025f, punchPush = 6;
};
struct SawBuild {
    float blade = 1.6f, width = 0.34f, mass = 0.8f;
    float DAMAGE = 0.05f, push = 6;
    float maniment = 120;
};
struct ScytheBuild {
    float handle = 2.5f, width = 0.12f, mass = 1.0f;
    float DAMAGE = 0.03f, push = 10;
    float maniment = 60;
    float pull = -35;                // the ring's pull on each part of the other fighter inside it
    int timeFirsAtt = 60;            // a slow reaper starts half warmed up: ready 0.8 s into the round
};
struct ConeBuild {
    float length = 1.3f, width = 0.5f, mass = 0.8f;
    float DAMAGE = 0.03f, push = 4;
    float maniment = 60;
    float scoopRadius = 0.42f, scoopMass = 0.5f, scoopDamage = 0.06f, scoopPush = 5;
};
const SabreBuild& LightsabTuning();
const SawBuild& SciTuning();
const ScytheBuild& FauxTuning();
const ConeBuild& IceCreamTuning();

void BuildLightsab(const WeaponGear& gear, WeaponObjects& out);
void BuildSci(const WeaponGear& gear, WeaponObjects& out);
void BuildFaux(const WeaponGear& gear, WeaponObjects& out);
void BuildIceCream(const WeaponGear& gear, WeaponObjects& out);

}  // namespace sk::duel
