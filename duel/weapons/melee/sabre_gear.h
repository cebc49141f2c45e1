// The lightsaber, the saw, the scythe and the ice-cream cone each fighter carries inactive until
// the round's weapon choice, with their effects: the sabres' force powers, the scythe's ring and
// the cone's scoop with the eruption it raises.
#pragma once
#include "duel/weapons/catalogue.h"

namespace sk::duel {

// Scene values of the four weapons.
struct SabreBuild {
    float scale = 0.5f;              // the sabre's own scale: its blade is 5 units long unscaled
    float mass = 0.8f;
    float maniment = 60;
    float lightningDamage = 0.05f, lightningPush = 4, lightningReach = 6;
    float punchDamage = 0.04f, punchPush = 9;
};
struct SawBuild {
    float blade = 1.4f, width = 0.34f, mass = 0.8f;
    float DAMAGE = 0.035f, push = 5;
    float maniment = 60;
};
struct ScytheBuild {
    float handle = 2.5f, width = 0.12f, mass = 1.0f;
    float DAMAGE = 0.04f, push = 5;
    float maniment = 60;
    float pull = -30;                // the ring's pull on each part of the other fighter inside it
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
