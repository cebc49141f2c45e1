// The arena fighter template: a jointed stick figure with its life, control, health bar and,
// for the hero, the health display on the main camera.
#pragma once
#include <string>

#include "platform/core/math.h"

namespace sk {
class GameObject;
}

namespace sk::arena {

struct FighterSetup {
    std::string name = "HERO";     // root name; "HERO" is the player, any other an opponent
    Vec2 position{};               // world units, where the body's centre stands
    float hp = 100;                // base hit points (skin, levels and tuning add to them)
    float speed = 60;              // Controll.speed: 60 steers at 12 units/s at full stick
    float limitVelocity = 0;       // 0 means 999
    float stunResist = 0, chanceRevive = 0, regenHp = 0;
    int skin = 0;                  // look worn before any SetSkin (no hit-point bonus)
    int weaponTemplate = -1;       // a catalogue weapon held from the start; -1 unarmed
    bool facingLeft = false;       // mirrors the pose (opponents on the right face left)
};

// Builds a fighter in the running scene and returns its root (carrying Stats). The hero
// (name "HERO") steers with the joystick; every other fighter is marked as a bot. Needs
// "_SkinCollector" for looks (falls back to plain white without it) and "_WeaponCollector"
// for `weaponTemplate`. Applies the arena's physics layers.
GameObject* SpawnFighter(const FighterSetup& setup);

// The root's "_BodyMain", or null.
GameObject* FighterBody(GameObject* root);

}  // namespace sk::arena
