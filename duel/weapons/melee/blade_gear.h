// The blades each fighter carries inactive until the round's weapon choice: the hammer (handle
// and head), the knife with its slice and trail, the throwing stars with the thrown star and
// the dash's flame, and the katana with its flame.
#pragma once
#include "duel/weapons/catalogue.h"

namespace sk::duel {

struct HammerBuild {
    float handle = 1.7f, handleWidth = 0.16f, handleMass = 0.6f;
    float headMass = 1.0f;
    float maniment = 1500, speed2 = 15000;          // self-push and spin force
    float DAMAGE = 0.055f, push = 6;
};
const HammerBuild& HammerTuning();

struct KnifeBuild {
    float length = 1.2f, width = 0.26f, mass = 1.0f;
    float handLimit = 30;
    float DAMAGE = 0.05f, push = 5;
    float sliceRadius = 0.35f, sliceMass = 1.6f, sliceDamage = 0.06f, slicePush = 5;
    float xVeloce = 0, yVeloce = 0;               // the wielder's velocity on arrival
};
const KnifeBuild& KnifeTuning();

struct ShurikenBuild {
    float grip = 0.7f, width = 0.3f, mass = 0.8f, star = 1.1f;
    float maniment = 60;
    float DAMAGE = 0.03f, push = 5;
    float starRadius = 0.4f, starMass = 0.5f, starDamage = 0.02f, starPush = 5;
    int starLifetime = 120;
};
const ShurikenBuild& ShurikenTuning();

struct KatanaBuild {
    float length = 3.0f, width = 0.15f, mass = 1.2f;
    float maniment = 400;
    float DAMAGE = 0.045f, push = 6;
    int timeFirsAtt = 50;                         // warmed up as the start freeze ends
};
const KatanaBuild& KatanaTuning();

// The builders of the catalogue's hammer, knife, shuriken and katana slots.
void BuildHammer(const WeaponGear& gear, WeaponObjects& out);
void BuildKnife(const WeaponGear& gear, WeaponObjects& out);
void BuildShuriken(const WeaponGear& gear, WeaponObjects& out);
void BuildKatana(const WeaponGear& gear, WeaponObjects& out);

}  // namespace sk::duel
