// The base of the 2D joints: ties the Rigidbody2D on this object to `connectedBody` (null: the
// world). Anchors are points in each object's local units (scaled with the object); a world
// anchor is in world units. The Box2D joint is made at the first step after both bodies exist,
// destroyed while the component is disabled, and lost with either body. A joint whose connected
// body was destroyed stays unbuilt until it is given another.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

class b2Body;
class b2Joint;

namespace sk {

class PhysicsWorld;
class Rigidbody2D;

class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const;
    void SetConnectedBody(Rigidbody2D* body);
    Vec2 anchor() const { return anchor_; }                   // on this object, local units
    void SetAnchor(Vec2 local);
    Vec2 connectedAnchor() const { return connectedAnchor_; } // on the connected object, or a world point
    void SetConnectedAnchor(Vec2 p);
    // When on, the connected anchor is placed where `anchor` is when the joint is built.
    bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    bool enableCollision() const { return enableCollision_; } // the two bodies collide with each other
    void SetEnableCollision(bool on);

    Rigidbody2D* attachedRigidbody() const;   // the body on this object, or null
    bool built() const { return joint_ != nullptr; }
    Vec2 reactionForce() const;               // N on this body in the last step
    float reactionTorque() const;             // N·m

protected:
    Joint2D(Rigidbody2D* connected, Vec2 anchor, Vec2 connectedAnchor, bool autoConnectedAnchor, bool enableCollision);

    // Makes the Box2D joint: `a` is the connected body (or the world's), `b` this object's,
    // anchors already in each body's frame.
    virtual b2Joint* Build(b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) = 0;
    // Called while built, just before a new `anchor` drops the Box2D joint: what the joint
    // measures from (a hinge's reference angle) can be kept for the rebuilt one.
    virtual void AnchorMoving() {}
    void Rebuild();          // drop the Box2D joint; the next step makes it again
    b2Joint* joint_ = nullptr;
    PhysicsWorld* world_ = nullptr;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    bool TryBuild();         // true when built (or never will be: nothing to retry)
    void DestroyJoint();
    void LostJoint() { joint_ = nullptr; }

    Ref<Rigidbody2D> connected_;
    Ref<Rigidbody2D> own_;
    bool wantsConnected_ = false;   // a body was given: losing it does not mean the world
    Vec2 anchor_, connectedAnchor_;
    bool autoConnectedAnchor_;
    bool enableCollision_;
    bool registered_ = false;
    bool warned_ = false;
};

}  // namespace sk
