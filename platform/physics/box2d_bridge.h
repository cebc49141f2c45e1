// Physics sources only: conversions between engine and Box2D types, and the user-data links
// from Box2D objects back to their components (set on every fixture, body and joint we make).
#pragma once
#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/math.h"

namespace sk {

class Collider2D;
class Joint2D;
class Rigidbody2D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
inline Rigidbody2D* RigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }
inline Joint2D* JointOf(b2Joint* j) { return reinterpret_cast<Joint2D*>(j->GetUserData().pointer); }

// Box2D asserts on NaN and infinity; bad values from game code are refused with a log line.
inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
template <typename T>
bool CheckFinite(T v, const char* what) {
    if (Finite(v)) return true;
    log::Warn("physics: ", what, " is not a finite number; ignored");
    return false;
}

// Positions compare with a tolerance that grows with distance from the origin, so that the
// round trip through a parent transform never reads as a move.
inline bool SamePosition(Vec2 a, Vec2 b) {
    float tol = 1e-5f * (1.0f + std::max(std::fabs(a.x), std::fabs(a.y)));
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}
inline bool SameAngle(float aDeg, float bDeg) {
    return aDeg == bDeg || std::fabs(mathf::DeltaAngle(aDeg, bDeg)) <= 1e-3f;
}

}  // namespace sk
