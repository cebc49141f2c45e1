// A circle collider: `radius` in the object's local units, scaled by the larger world scale axis.
#pragma once
#include "platform/physics/collider.h"

namespace sk {

struct CircleCollider2DDef {
    float radius = 0.5f;         // local units
    Vec2 offset{};               // local units
    bool isTrigger = false;
    float density = 1;           // kg/units²
    float friction = 0.4f;
    float bounciness = 0;
    bool usedByEffector = false;
};

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() : CircleCollider2D(CircleCollider2DDef{}) {}
    explicit CircleCollider2D(const CircleCollider2DDef& def);

    float radius() const { return radius_; }
    void SetRadius(float r);     // negative is refused

private:
    bool isCircle() const override { return true; }
    void WriteShape(b2Shape& shape, Vec2 origin, float angle, Vec2 scale) const override;
    float radius_;
};

}  // namespace sk
