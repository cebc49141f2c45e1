// The spears each fighter carries inactive until the round's weapon choice: the spear with its
// sliding head, and the two-handed spear with the spear it throws; and the old sword that the
// practice duel hands both fighters.
#pragma once
#include "duel/weapons/catalogue.h"

namespace sk::duel {

struct LanceBuild {
    float shaft = 2.6f, width = 0.13f, mass = 1.0f;
    float head = 0.95f, headMass = 0.35f;
    float speed = 120;                   // the aiming force
    float NewAnchorSpeed = 0.12f;
    float DAMAGE = 0.085f, push = 7;      // the head's hit; the shaft strikes softer
    float shaftDamage = 0.03f, shaftPush = 4;
};
const LanceBuild& LanceTuning();

struct LancierBuild {
    float length = 4.2f, back = 1.0f, width = 0.14f, mass = 1.2f;  // `back` of it behind the hand
    float maniment = 75, ReculLance = 30;
    float DAMAGE = 0.02f, push = 5;
    float thrownDamage = 0.05f, thrownPush = 7, thrownMass = 0.6f;
    int thrownSteps = 120;               // how long a thrown spear flies before it goes
};
const LancierBuild& LancierTuning();

struct EpeDoubleBuild {
    float length = 2.3f, width = 0.3f, mass = 2;
    float handLimit = 25;
    float speed = 9, speed2 = 14, chocpower = 3;
};
const EpeDoubleBuild& EpeDoubleTuning();

// The builders of the catalogue's spear slots and of the practice duel's old sword.
void BuildLance(const WeaponGear& gear, WeaponObjects& out);
void BuildLancier(const WeaponGear& gear, WeaponObjects& out);
void BuildEpeDoublePlayer(const WeaponGear& gear, WeaponObjects& out);

}  // namespace sk::duel
