// The shooting weapons each fighter carries inactive until the round's weapon choice: the bow, the gun,
// the sniper rifle, the rocket launcher and the bombs in the hand, the portal gun, with their bullets, their ultimate shots and their effects.
#pragma once

namespace sk {
class GameObject;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class WeaponManager;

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

// Builds the bow, the gun, the rifle, the launcher and the bomb thrower and the portal gun (inactive) on `fighter` and files their objects and pools in
// `manager`'s slots; `gauge` shows the ready state on the display.
void EquipShooters(GameObject* fighter, bool right, SpriteRenderer* gauge, WeaponManager& manager);

}  // namespace sk::duel
