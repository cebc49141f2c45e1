// Keeps the two anchors `distance` apart, as a rigid rod, or at most that far apart (a rope)
// with `maxDistanceOnly` (Box2D distance joint).
#pragma once
#include "platform/physics/joint.h"

namespace sk {

struct DistanceJoint2DDef {
    Rigidbody2D* connectedBody = nullptr;     // null: the world
    Vec2 anchor{};                            // local units on this object
    Vec2 connectedAnchor{};                   // local units on the connected object, or world
    bool autoConfigureConnectedAnchor = false;
    float distance = 1;                       // units
    bool autoConfigureDistance = true;        // take the distance the anchors have when built
    bool maxDistanceOnly = false;
    bool enableCollision = false;
};

class DistanceJoint2D final : public Joint2D {
public:
    DistanceJoint2D() : DistanceJoint2D(DistanceJoint2DDef{}) {}
    explicit DistanceJoint2D(const DistanceJoint2DDef& def);

    float distance() const { return distance_; }
    void SetDistance(float units);            // also turns autoConfigureDistance off
    bool autoConfigureDistance() const { return autoDistance_; }
    void SetAutoConfigureDistance(bool on);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool on);
    float currentDistance() const;            // units between the anchors now; 0 until built

private:
    b2Joint* Build(b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) override;
    void ApplyLengths();
    float distance_;
    bool autoDistance_;
    bool maxDistanceOnly_;
};

}  // namespace sk
