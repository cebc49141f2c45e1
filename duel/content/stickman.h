// The duel fighter: a ragdoll of sprites on hinged rigid bodies. The left fighter is "Perso"
// (head "Tete", torso "Corps" and "Corps 2", arm tip "bout"), the right one "Perso 2" (head
// "Tete (3)", torso "Corps d" and "Corps 2 d", arm tip "bout2"); every other part of the right
// fighter ends in " d". Parts are tagged "tete", "pointfaible" (the torso) or "membre", on
// layer 8 (left) or 11 (right).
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

// The names of a fighter's parts: the left name, or the right fighter's form of it.
std::string PartName(const std::string& leftName, bool right);

}  // namespace sk::duel
