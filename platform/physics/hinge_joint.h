// A hinge: the two bodies share the anchor point and turn about it (Box2D revolute joint).
// Angles are this body's rotation relative to the connected one, counter-clockwise, measured
// from the pose they had when the joint was built.
#pragma once
#include <optional>

#include "platform/physics/joint.h"

namespace sk {

struct JointMotor2D {
    float motorSpeed = 0;          // degrees/s the motor aims for
    float maxMotorTorque = 10000;  // N·m it may use
};

struct JointAngleLimits2D {
    float min = 0;                 // degrees
    float max = 359;
};

struct HingeJoint2DDef {
    Rigidbody2D* connectedBody = nullptr;     // null: the world
    Vec2 anchor{};                            // local units on this object
    Vec2 connectedAnchor{};
    bool autoConfigureConnectedAnchor = true;
    bool useMotor = false;
    JointMotor2D motor{};
    bool useLimits = false;
    JointAngleLimits2D limits{};
    bool enableCollision = false;
};

class HingeJoint2D final : public Joint2D {
public:
    HingeJoint2D() : HingeJoint2D(HingeJoint2DDef{}) {}
    explicit HingeJoint2D(const HingeJoint2DDef& def);

    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D m);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D l);     // min above max is swapped, with a log line

    float jointAngle() const;                 // degrees, 0 until built
    float jointSpeed() const;                 // degrees/s
    float referenceAngle() const;             // degrees between the bodies when built
    // Moving the anchor of a built hinge keeps its reference angle (and so what its limits and
    // angle mean); with `autoConfigureConnectedAnchor` off the body slides to the new anchor.

private:
    b2Joint* Build(b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) override;
    void AnchorMoving() override;
    bool useMotor_;
    JointMotor2D motor_;
    bool useLimits_;
    JointAngleLimits2D limits_;
    std::optional<float> keptReference_;      // radians, for the next build after an anchor move
};

}  // namespace sk
