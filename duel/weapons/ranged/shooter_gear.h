// The shooting weapons each fighter carries inactive until the round's weapon choice: the bow, the gun,
// the sniper rifle, the rocket launcher and the bombs in the hand, the portal gun, with their bullets, their ultimate shots and their effects.
#pragma once

#include "duel/weapons/catalogue.h"

namespace sk::duel {

// The tuning of one shooting weapon (scene values).
struct ShooterBuild {
    float length, width, mass;        // the weapon's body, its grip at the hand
    float Speed, SpeedUltime, speed;  // bullet and ultimate impulses, recoil moves
    int poolSize;
    float bulletRadius, bulletMass, bulletDamage, bulletPush;
    float ultimateDamage, ultimatePush;
    int fuse = 0;                     // steps a thrown bomb burns
    int ricochetSteps = 0;            // steps a bouncing bullet lives
};
const ShooterBuild& ArcTuning();
const ShooterBuild& GunTuning();
const ShooterBuild& SniperTuning();
const ShooterBuild& BazoukaTuning();
const ShooterBuild& BombTuning();
const ShooterBuild& PortalGunTuning();

// The builders of the catalogue's shooting slots: each puts its weapon (inactive) on the
// fighter with its bullets, ultimate shots and effects, and files them in `out`.
void BuildArc(const WeaponGear& gear, WeaponObjects& out);
void BuildGun(const WeaponGear& gear, WeaponObjects& out);
void BuildSniper(const WeaponGear& gear, WeaponObjects& out);
void BuildBazouka(const WeaponGear& gear, WeaponObjects& out);
void BuildBomb(const WeaponGear& gear, WeaponObjects& out);
void BuildPortalGun(const WeaponGear& gear, WeaponObjects& out);

}  // namespace sk::duel
