// What a contact hook receives: the two colliders, the points where they touch and how fast
// they met. The object is only valid during the call; copy what must outlive it. Enter comes
// after the step in which two colliders began to touch, Stay after every later step while they
// touch (not while both bodies sleep), Exit when they part, or at once when either collider is
// disabled or destroyed.
#pragma once
#include <vector>

#include "platform/core/math.h"

namespace sk {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;               // world units
    Vec2 normal;              // unit; points from the other collider into this side's collider
    float normalImpulse = 0;  // N·s the solver used to push the two apart in the last step (0 when the
                              // contact began in a continuous sub-step)
};

struct Collision2D {
    Collider2D* collider = nullptr;          // the other collider
    Collider2D* otherCollider = nullptr;     // this side's collider
    GameObject* gameObject = nullptr;        // the other collider's object
    Rigidbody2D* rigidbody = nullptr;        // the other collider's body; null when it is static
    Rigidbody2D* otherRigidbody = nullptr;   // this side's body; null when static
    std::vector<ContactPoint2D> contacts;    // empty on exit and between triggers
    // Velocity of the other side minus this side's, at the contact (units/s). On enter it is
    // taken before the solver separates the two, so its length is the impact speed.
    Vec2 relativeVelocity;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace sk
