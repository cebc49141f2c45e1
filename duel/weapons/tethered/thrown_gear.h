// The thrown and worn weapons each fighter carries inactive until the round's weapon choice:
// the two boomerangs (one in each hand), the boots (one on each foot) and the boxing gloves
// (one on each hand) with their jet flames and flying punches.
#pragma once
#include "duel/weapons/catalogue.h"

namespace sk::duel {

struct BoomerangBuild {
    float mass = 0.4f, gravityScale = 0.35f, radius = 0.25f;
    float speed = 8, retrunspeed = 1.5f;
    float bodyPush = 4;                                       // on the head, the torso and the limbs
};
const BoomerangBuild& BoomerangTuning();

struct BootBuild {
    float mass = 0.5f;
    float DAMAGE = 0.07f, push = 7;                          // a kick
    float blastStart = 3, blastDamage = 0.15f, blastPush = 10;
};
const BootBuild& BootTuning();

struct GauntletBuild {
    float radius = 0.34f, mass = 0.5f;
    float DAMAGE = 0.02f, push = 4;                           // a glove's punch
    float speed = 25, speedMain = 10;
    float punchRadius = 0.36f, punchMass = 1, punchDamage = 0.06f, punchPush = 6;
    int punchSteps = 39;                                      // the punches fly until the gloves are back
};
const GauntletBuild& GauntletTuning();

void BuildBoomerang(const WeaponGear& gear, WeaponObjects& out);
void BuildBoot(const WeaponGear& gear, WeaponObjects& out);
void BuildGauntlet(const WeaponGear& gear, WeaponObjects& out);

}  // namespace sk::duel
