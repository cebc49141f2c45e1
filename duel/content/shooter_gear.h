// The shooting weapons each fighter carries inactive until the round's weapon choice: the gun,
// the sniper rifle and the rocket launcher in the hand, with their bullets, their ultimate shots and their effects.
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
};
const ShooterBuild& GunTuning();
const ShooterBuild& SniperTuning();
const ShooterBuild& BazoukaTuning();

// Builds the gun, the rifle and the launcher (inactive) on `fighter` and files their objects and pools in
// `manager`'s slots; `gauge` shows the ready state on the display.
void EquipShooters(GameObject* fighter, bool right, SpriteRenderer* gauge, WeaponManager& manager);

}  // namespace sk::duel
