// The duel fighter: a ragdoll of sprites on hinged rigid bodies, every part a direct child of
// the root. The left fighter is "Perso": head "Tete", upper and lower torso "Corps" and
// "Corps 2", weapon arm "Bras" - "Avant Bras" - tip "bout" (its PlayerDirection; a weapon hangs
// from the tip), other arm "Bras 2" - "Avant Bras 2", thighs "Jambe" and "Jambe 2", lower legs
// (the feet) "Pied" and "Pied 2", the face "visage" and the charge bar "AbilityBarre". The right
// fighter is "Perso 2" with head "Tete (3)", torso "Corps d" and "Corps 2 d", tip "bout2", and
// " d" after every other name. Parts are tagged "tete" (head), "pointfaible" (the torso) or
// "membre", carry skinad and an outline child marked Articulation, and sit on layer 8 (left)
// or 11 (right).
#pragma once
#include <string>

#include "platform/core/math.h"

namespace sk {
class GameObject;
class Joystick;
}  // namespace sk

namespace sk::duel {

struct StickmanSetup {
    bool right = false;              // the right fighter, player two
    Vec2 position;                   // between the soles
    Joystick* leftJoystick = nullptr;
    Joystick* rightJoystick = nullptr;
    bool computer = false;           // always steered by the computer opponent
    bool enemy = false;              // a survival enemy: right-side names under its own root, no charge bar
};

// The ragdoll's tuning, shared by the builder and the tests that check it stands.
struct StickmanBuild {
    float torsoMass = 6, headMass = 1.5f, thighMass = 4, shinMass = 4, upperArmMass = 1, forearmMass = 0.8f,
          tipMass = 0.8f;  // kg; the tip's pull on the rest sets the walking pace and how far holding up lifts
    float hipLimit = 50;             // degrees either way; the legs swap past 45
    float legSwing = 300;            // the legs' revSpeed, degrees per second
    float footLiftBonus = -3.5f;     // the feet's puissanceJump: a gentle 2 units per second keeps the stance still
    float tipSpeed = 14;             // PlayerDirection speed, units per second
    float friction = 1;
};
const StickmanBuild& Build();

// Builds one fighter in the running scene; returns its root.
GameObject* SpawnStickman(const StickmanSetup& setup);
// The root name of a survival enemy built by SpawnStickman.
inline constexpr const char* kEnemyRoot = "AiStickman";

// The names of a fighter's parts: the left name, or the right fighter's form of it.
std::string PartName(const std::string& leftName, bool right);

}  // namespace sk::duel
