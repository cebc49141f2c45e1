/*
 * Makes a Box2D distance joint from the stored settings and passes later changes on to the live
 * joint. The length lives in distance_, so it outlasts a joint that is destroyed and made again:
 * Build reads it, or measures it first, and ApplyLengths writes it to a joint that already exists.
 * Before the joint is built the setters only store their values.
 */
#include "platform/physics/distance_joint.h"

#include <algorithm>

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/physics_world.h"

namespace sk {
namespace {
b2DistanceJoint* Distance(b2Joint* j) { return static_cast<b2DistanceJoint*>(j); }
}

DistanceJoint2D::DistanceJoint2D(const DistanceJoint2DDef& d)
    : Joint2D(d.connectedBody, d.anchor, d.connectedAnchor, d.autoConfigureConnectedAnchor, d.enableCollision),
      distance_(Finite(d.distance) ? std::max(0.0f, d.distance) : 1.0f),
      autoDistance_(d.autoConfigureDistance),
      maxDistanceOnly_(d.maxDistanceOnly) {}

b2Joint* DistanceJoint2D::Build(b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) {
    b2DistanceJointDef jd;
    jd.bodyA = a;
    jd.bodyB = b;
    jd.localAnchorA = ToB2(localAnchorA);
    jd.localAnchorB = ToB2(localAnchorB);
    // Measured between the two anchors in world space, so anchors 3 units apart store 3 in
    // distance_. The flag stays on, so a rebuild measures again.
    if (autoDistance_) distance_ = (b->GetWorldPoint(jd.localAnchorB) - a->GetWorldPoint(jd.localAnchorA)).Length();
    float length = std::max(distance_, b2_linearSlop);
    jd.length = length;
    jd.minLength = maxDistanceOnly_ ? 0.0f : length;  // a rope only stops it going further
    jd.maxLength = length;
    jd.collideConnected = enableCollision();
    jd.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Joint2D*>(this));
    return world_->b2world().CreateJoint(&jd);
}

// A stored distance of 0 reaches Box2D as b2_linearSlop, while distance() still reports 0.
void DistanceJoint2D::ApplyLengths() {
    if (!joint_) return;
    b2DistanceJoint* j = Distance(joint_);
    float length = std::max(distance_, b2_linearSlop);
    // Box2D clamps each bound against the other: open the range first, then close it.
    j->SetMinLength(0);
    j->SetMaxLength(length);
    j->SetMinLength(maxDistanceOnly_ ? 0.0f : length);
    j->SetLength(length);
    // Box2D does not wake bodies when these lengths change; without this a sleeping pair would
    // ignore the new distance.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void DistanceJoint2D::SetDistance(float units) {
    if (!CheckFinite(units, "joint distance")) return;
    distance_ = std::max(0.0f, units);
    autoDistance_ = false;
    ApplyLengths();
}

// Read only by Build, so a joint that already exists keeps its length.
void DistanceJoint2D::SetAutoConfigureDistance(bool on) { autoDistance_ = on; }

void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
    maxDistanceOnly_ = on;
    ApplyLengths();
}

float DistanceJoint2D::currentDistance() const { return joint_ ? Distance(joint_)->GetCurrentLength() : 0.0f; }

}  // namespace sk
