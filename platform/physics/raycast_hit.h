// The result of a ray cast: the collider hit first (or null) and where.
#pragma once
#include "platform/core/math.h"

namespace sk {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;    // null when nothing was hit
    Vec2 point;                        // world units
    Vec2 normal;                       // unit surface normal at `point`; minus the direction when the ray starts inside
    float distance = 0;                // from the origin, units
    float fraction = 0;                // distance / length of the cast (0..1)
    Rigidbody2D* rigidbody = nullptr;  // body of `collider`; null when static

    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;    // object of `collider`, or null
};

}  // namespace sk
