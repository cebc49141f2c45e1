// A box collider: `size` (width, height) in the object's local units, turned with the object.
#pragma once
#include "platform/physics/collider.h"

namespace sk {

struct BoxCollider2DDef {
    Vec2 size{1, 1};             // local units
    Vec2 offset{};               // local units
    bool isTrigger = false;
    float density = 1;           // kg/units²
    float friction = 0.4f;
    float bounciness = 0;
    bool usedByEffector = false;
};

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() : BoxCollider2D(BoxCollider2DDef{}) {}
    explicit BoxCollider2D(const BoxCollider2DDef& def);

    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);        // negative sides are refused

private:
    bool isCircle() const override { return false; }
    void WriteShape(b2Shape& shape, Vec2 origin, float angle, Vec2 scale) const override;
    Vec2 size_;
};

}  // namespace sk
