// The five arenas battles are fought in: floor, walls, ceiling and platforms inside x from
// -42 to 42, a painted backdrop per theme, fighter spawn points and the camera's bounds.
#pragma once
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class GameObject;
}

namespace sk::arena {

constexpr int kArenaCount = 5;
constexpr float kFloorTop = -10.5f;   // world y of the floor's surface
constexpr float kWallInner = 42;      // |x| of the walls' inner faces
constexpr float kCeiling = 16;        // world y of the ceiling's underside

struct ArenaLayout {
    int number = 1;                    // 1..5
    std::string name;                  // shown nowhere; for logs and tests
    std::vector<Vec2> spawns;          // fighter body positions; [0] the hero's, then opponents'
    Vec2 weaponSpawn;                  // where the hero's equipped weapon appears
    std::vector<Vec2> looseWeapons;    // weapons lying free in the weaponless variants
    float minX = -26, maxX = 26, maxY = 7;  // bounds of the camera's centre
    float orthographicSize = 9;        // half the view's height
    Color background;                  // the camera's clear colour behind the backdrop
};

// Layout `arena` (1..5; other numbers read as the nearest).
const ArenaLayout& ArenaLayoutOf(int arena);

// Builds arena `arena`'s scenery into the running scene and returns its root ("Arena").
GameObject* BuildArena(int arena);

}  // namespace sk::arena
