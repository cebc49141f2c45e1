// An axis-aligned box in world units, as a collider's `bounds()` reports it.
#pragma once
#include "platform/core/math.h"

namespace sk {

struct Bounds2D {
    Vec2 center;   // world units
    Vec2 extents;  // half the size along x and y

    Vec2 min() const { return center - extents; }
    Vec2 max() const { return center + extents; }
    Vec2 size() const { return extents * 2.0f; }
    bool Contains(Vec2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x &&
               p.y >= center.y - extents.y && p.y <= center.y + extents.y;
    }
};

}  // namespace sk
