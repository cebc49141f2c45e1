/*
 * Turns a hinge's settings, given in degrees, into a Box2D revolute joint, which works in radians,
 * and converts its readings back. Limits and motor values are checked before they are stored, so
 * Build and the setters pass them on as they are. Each setter stores its value first and touches
 * the live joint only if there is one; otherwise the next Build picks the value up.
 */
#include "platform/physics/hinge_joint.h"

#include <algorithm>
#include <utility>

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/physics_world.h"

namespace sk {
namespace {
JointAngleLimits2D Checked(JointAngleLimits2D l) {
    if (!Finite(l.min) || !Finite(l.max)) {
        log::Warn("physics: hinge limits are not finite; using 0..0");
        return {0, 0};
    }
    // Box2D requires lower <= upper, so 90..-30 is stored as -30..90.
    if (l.min > l.max) {
        log::Warn("physics: hinge limits ", l.min, "..", l.max, " are reversed; swapped");
        std::swap(l.min, l.max);
    }
    return l;
}

JointMotor2D Checked(JointMotor2D m) {
    if (!Finite(m.motorSpeed)) m.motorSpeed = 0;
    if (!Finite(m.maxMotorTorque) || m.maxMotorTorque < 0) m.maxMotorTorque = 0;
    return m;
}

b2RevoluteJoint* Revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

HingeJoint2D::HingeJoint2D(const HingeJoint2DDef& d)
    : Joint2D(d.connectedBody, d.anchor, d.connectedAnchor, d.autoConfigureConnectedAnchor, d.enableCollision),
      useMotor_(d.useMotor),
      motor_(Checked(d.motor)),
      useLimits_(d.useLimits),
      limits_(Checked(d.limits)) {}

b2Joint* HingeJoint2D::Build(b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) {
    b2RevoluteJointDef jd;
    jd.bodyA = a;
    jd.bodyB = b;
    jd.localAnchorA = ToB2(localAnchorA);
    jd.localAnchorB = ToB2(localAnchorB);
    // The joint angle is b minus a minus this reference, so a fresh hinge reads 0. With a at 10
    // and b at 30 degrees the reference is 20; if b turns to 75 and the anchor then moves, the
    // kept 20 makes the rebuilt hinge still read 45, not 0.
    jd.referenceAngle = keptReference_.value_or(b->GetAngle() - a->GetAngle());
    // Used once: a later rebuild for another reason measures afresh.
    keptReference_.reset();
    jd.enableLimit = useLimits_;
    jd.lowerAngle = limits_.min * kDeg2Rad;
    jd.upperAngle = limits_.max * kDeg2Rad;
    jd.enableMotor = useMotor_;
    jd.motorSpeed = motor_.motorSpeed * kDeg2Rad;
    jd.maxMotorTorque = motor_.maxMotorTorque;
    jd.collideConnected = enableCollision();
    jd.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Joint2D*>(this));
    return world_->b2world().CreateJoint(&jd);
}

// Needs a live joint, so SetAnchor calls it before Rebuild destroys the old one.
void HingeJoint2D::AnchorMoving() { keptReference_ = Revolute(joint_)->GetReferenceAngle(); }

void HingeJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    if (joint_) Revolute(joint_)->EnableMotor(on);
}

void HingeJoint2D::SetMotor(JointMotor2D m) {
    motor_ = Checked(m);
    if (!joint_) return;
    Revolute(joint_)->SetMotorSpeed(motor_.motorSpeed * kDeg2Rad);
    Revolute(joint_)->SetMaxMotorTorque(motor_.maxMotorTorque);
}

void HingeJoint2D::SetUseLimits(bool on) {
    useLimits_ = on;
    if (joint_) Revolute(joint_)->EnableLimit(on);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D l) {
    limits_ = Checked(l);
    if (joint_) Revolute(joint_)->SetLimits(limits_.min * kDeg2Rad, limits_.max * kDeg2Rad);
}

float HingeJoint2D::jointAngle() const { return joint_ ? Revolute(joint_)->GetJointAngle() * kRad2Deg : 0.0f; }
float HingeJoint2D::jointSpeed() const { return joint_ ? Revolute(joint_)->GetJointSpeed() * kRad2Deg : 0.0f; }
float HingeJoint2D::referenceAngle() const { return joint_ ? Revolute(joint_)->GetReferenceAngle() * kRad2Deg : 0.0f; }

}  // namespace sk
