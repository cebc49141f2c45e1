// The string and rope weapons each fighter carries inactive until the round's weapon choice:
// the yo-yo with its blast, the grappling hook (in the hand and in flight, on its rope), the
// shield with its shockwave, and the whip, which no slot holds but a duel may put on a fighter.
#pragma once
#include "duel/weapons/catalogue.h"

namespace sk::duel {

struct YoyoBuild {
    float string = 2.4f, radius = 0.4f, mass = 0.6f;
    float speed = 500;
    float damage = 0.045f, push = 6;
    float blastRadius = 1.7f, blastDamage = 0.09f, blastPush = 9;
    int blastSteps = 10;
};
const YoyoBuild& YoyoTuning();

struct GrappinBuild {
    float length = 1.2f, width = 0.18f, mass = 0.6f;   // the hook in the hand
    float maniment = 60;
    float damage = 0.035f, push = 4;
    float hookRadius = 0.32f, hookMass = 0.4f;          // the hook in flight
    float hookDamage = 0.06f, hookPush = 7;
    float speed = -12, shoot = 10;
};
const GrappinBuild& GrappinTuning();

struct BouclierBuild {
    float reach = 0.3f, height = 2.1f, thickness = 0.7f, mass = 1.5f;  // the plate stands `reach` from the hand
    float handLimit = 35;                                               // degrees either way from the forearm
    float maniment = 80;
    float damage = 0.03f, push = 6;
    float waveWidth = 2.4f, waveMass = 3, waveDamage = 0.08f, wavePush = 8;
    int waveSteps = 35;
};
const BouclierBuild& BouclierTuning();

struct FouetBuild {
    float rope = 3.2f, radius = 0.3f, mass = 0.3f;
    float speed = 300;
    float damage = 0.04f, push = 6;
};
const FouetBuild& FouetTuning();

// The builders of the catalogue's yo-yo, grappling hook and shield slots.
void BuildYoyo(const WeaponGear& gear, WeaponObjects& out);
void BuildGrappin(const WeaponGear& gear, WeaponObjects& out);
void BuildBouclier(const WeaponGear& gear, WeaponObjects& out);
// The whip on a fighter, for a duel that hands it out itself (no slot holds it; `gear.slot`
// may be null): its lash is "Fouet" ("Fouet d" on the right).
void BuildFouet(const WeaponGear& gear, WeaponObjects& out);

}  // namespace sk::duel
