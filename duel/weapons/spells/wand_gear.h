// The wand, the guitar and the armoured hand each fighter carries inactive until the round's
// weapon choice, with their spells' objects: the wand's bolts, crates and teleport shots, the
// guitar's laser, updraft and notes, the hand's flames, jet and laser.
#pragma once
#include "duel/weapons/catalogue.h"
#include "platform/core/color.h"

namespace sk::duel {

// The colour that announces the next of three spells: red, green, magenta.
Color SpellColor(int spell);

struct SpellBodyBuild {
    float length, width, mass;   // the weapon's body, its grip at the hand
    float maniment;
    float DAMAGE, push;          // the body's own hit
};

struct BaguetteBuild {
    SpellBodyBuild body{1.3f, 0.14f, 0.5f, 80, 0.04f, 4};
    float speed = 9;             // the spells' launch impulse
    int bolts = 3, boxes = 2, teleports = 1;
    float boltDamage = 0.1f, boltPush = 2, boxDamage = 0.06f, boxPush = 4;
    int boltSteps = 80, boxSteps = 120;
};
struct GuitarreBuild {
    SpellBodyBuild body{1.5f, 0.5f, 0.8f, 70, 0.028f, 4};
    float laserLength = 9, laserDamage = 0.04f, laserPush = 3;
    float updraft = 260, updraftReach = 7;   // the updraft's force and length along the neck
    float noteRadius = 1.5f, noteDamage = 0.04f, notePush = 3;
    int laserSteps = 90, updraftSteps = 90, noteSteps = 130;
};
struct IronHandBuild {
    SpellBodyBuild body{1.0f, 0.45f, 0.9f, 70, 0.03f, 4};
    float puffRadius = 0.45f, puffMass = 1.6f, puffDamage = 0.035f, puffPush = 2;
    float laserLength = 1.6f, laserMass = 2, laserDamage = 0.09f, laserPush = 3;
    int laserSteps = 90;
};
const BaguetteBuild& BaguetteTuning();
const GuitarreBuild& GuitarreTuning();
const IronHandBuild& IronHandTuning();

// The builders of the catalogue's wand, guitar and armoured-hand slots.
void BuildBaguette(const WeaponGear& gear, WeaponObjects& out);
void BuildGuitarre(const WeaponGear& gear, WeaponObjects& out);
void BuildIronHand(const WeaponGear& gear, WeaponObjects& out);

}  // namespace sk::duel
