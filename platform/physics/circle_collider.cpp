/*
 * Keeps a finite, non-negative radius and writes it as a Box2D circle in the body's frame.
 * Construction replaces a bad radius with 0, while SetRadius refuses it and keeps the old one.
 */
#include "platform/physics/circle_collider.h"

#include <algorithm>

#include "platform/physics/box2d_bridge.h"

namespace sk {
namespace {
constexpr float kMinRadius = 0.001f;  // Box2D needs a real circle

float CheckedRadius(float r) {
    if (Finite(r) && r >= 0) return r;
    log::Warn("physics: circle radius ", r, " is not a size; using 0");
    return 0;
}
}  // namespace

CircleCollider2D::CircleCollider2D(const CircleCollider2DDef& d)
    : Collider2D({d.offset, d.isTrigger, d.density, d.friction, d.bounciness, d.usedByEffector}),
      radius_(CheckedRadius(d.radius)) {}

void CircleCollider2D::SetRadius(float r) {
    if (!Finite(r) || r < 0) {
        log::Warn("physics: circle radius ", r, " on \"", name(), "\" is not a size; ignored");
        return;
    }
    radius_ = r;
    RefreshShape();
}

void CircleCollider2D::WriteShape(b2Shape& shape, Vec2 origin, float angle, Vec2 scale) const {
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_p = ToB2(ShapeCenter(origin, angle, scale));
    // A Box2D circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2,
    // -3) gives 1.5. Radius 0 is raised to 0.001.
    circle.m_radius = std::max(kMinRadius, radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace sk
