// The axes each fighter carries inactive until the round's weapon choice: the battle axe with
// its eruption, and the electric axe (handle and blade) with its shock wave, punch and wind. The
// eruption is built here for any weapon that raises one.
#pragma once
#include "duel/weapons/catalogue.h"

namespace sk::duel {

struct AxeBuild {
    float handle = 1.5f, width = 0.14f, mass = 1.0f;   // the handle
    float DAMAGE = 0.05f, push = 5;
    float maniment = 60;
    float handLimit = 30;
};
const AxeBuild& HacheTuning();
const AxeBuild& DoubleAxeTuning();

struct EruptionBuild {
    float Maxtaille = 0.55f, rationTaille = 1.7f, rationGrossi = 5;  // settles 2.75 high, 1.6 wide
    int steps = 45;                                                  // how long it stands
    float damage = 0.08f, push = 3;
};
const EruptionBuild& EruptionTuning();

// An eruption of a side, inactive under the fighter: a spike of rock that grows from where it is
// shown and strikes the other fighter. `tip` is the owner's arm tip.
GameObject* Eruption(GameObject* fighter, bool right, GameObject* tip, const EruptionBuild& b = EruptionTuning());
// Makes the launched object `shot` raise `eruption` where it first lands.
void RaiseEruptionOnLanding(GameObject* shot, GameObject* eruption);

// The builders of the catalogue's axe slots.
void BuildHache(const WeaponGear& gear, WeaponObjects& out);
void BuildDoubleAxe(const WeaponGear& gear, WeaponObjects& out);

}  // namespace sk::duel
