/*
 * Keeps a box size that is finite and not negative, and writes it as a Box2D polygon in the body's
 * frame. A bad size becomes (0, 0) at construction, while SetSize refuses it and keeps the old
 * one.
 */
#include "platform/physics/box_collider.h"

#include <algorithm>

#include "platform/physics/box2d_bridge.h"

namespace sk {
namespace {
constexpr float kMinHalf = 0.005f;  // Box2D asserts on polygons without area

Vec2 CheckedSize(Vec2 s) {
    if (Finite(s) && s.x >= 0 && s.y >= 0) return s;
    log::Warn("physics: box size (", s.x, ", ", s.y, ") is not a size; using (0, 0)");
    return {};
}
}  // namespace

BoxCollider2D::BoxCollider2D(const BoxCollider2DDef& d)
    : Collider2D({d.offset, d.isTrigger, d.density, d.friction, d.bounciness, d.usedByEffector}),
      size_(CheckedSize(d.size)) {}

void BoxCollider2D::SetSize(Vec2 s) {
    if (!Finite(s) || s.x < 0 || s.y < 0) {
        log::Warn("physics: box size (", s.x, ", ", s.y, ") on \"", name(), "\" is not a size; ignored");
        return;
    }
    size_ = s;
    RefreshShape();
}

void BoxCollider2D::WriteShape(b2Shape& shape, Vec2 origin, float angle, Vec2 scale) const {
    auto& polygon = static_cast<b2PolygonShape&>(shape);
    // The absolute value lets a mirrored object keep a valid box: width 2 at scale -3 gives a half
    // width of 3. A side of 0 still gets 0.005.
    float hx = std::max(kMinHalf, 0.5f * std::fabs(size_.x * scale.x));
    float hy = std::max(kMinHalf, 0.5f * std::fabs(size_.y * scale.y));
    polygon.SetAsBox(hx, hy, ToB2(ShapeCenter(origin, angle, scale)), angle * kDeg2Rad);
}

}  // namespace sk
