/*
 * Rebuilds a world through Box2D's public getters and definitions. Bodies come first, each with
 * its fixtures and then its mass, and a map from old to new bodies lets the joints be tied to the
 * copies afterwards. Contacts and accumulated solver impulses are not carried over, so the copy
 * finds its contacts anew when it is first stepped.
 */
#include "bench/box2d_clone.h"

#include <box2d/box2d.h>

#include <unordered_map>

namespace sk::bench {

std::unique_ptr<b2World> CloneWorld(b2World& src, b2ContactFilter* filter) {
    auto dst = std::make_unique<b2World>(src.GetGravity());
    if (filter) dst->SetContactFilter(filter);
    dst->SetAllowSleeping(src.GetAllowSleeping());
    std::unordered_map<const b2Body*, b2Body*> map;
    // Box2D puts new bodies at the head of its list, so walking from the head and creating as we
    // go leaves the copy's list in reverse order.
    for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.awake = b->IsAwake();
        def.enabled = b->IsEnabled();
        def.allowSleep = b->IsSleepingAllowed();
        b2Body* c = dst->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            // CreateFixture clones the shape, so both worlds can start from the same pointer; the
            // user data below is shared, not cloned.
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            fd.userData = f->GetUserData();
            c->CreateFixture(&fd);
        }
        b2MassData md;
        b->GetMassData(&md);
        // Must follow the fixtures, since adding one with a density recomputes the mass from the
        // shapes and would overwrite values set by hand. Box2D ignores mass data on bodies that
        // are not dynamic.
        if (def.type == b2_dynamicBody) c->SetMassData(&md);
        map[b] = c;
    }
    for (b2Joint* j = src.GetJointList(); j; j = j->GetNext()) {
        b2Body* a = map[j->GetBodyA()];
        b2Body* b = map[j->GetBodyB()];
        // Only revolute and distance joints are rebuilt; a joint of another type has no
        // counterpart in the copy.
        if (j->GetType() == e_revoluteJoint) {
            auto* r = static_cast<b2RevoluteJoint*>(j);
            b2RevoluteJointDef d;
            d.bodyA = a;
            d.bodyB = b;
            d.localAnchorA = r->GetLocalAnchorA();
            d.localAnchorB = r->GetLocalAnchorB();
            // Taken from the source rather than from the current pose, so the limits are measured
            // from the same zero angle even when the joint is already bent.
            d.referenceAngle = r->GetReferenceAngle();
            d.enableLimit = r->IsLimitEnabled();
            d.lowerAngle = r->GetLowerLimit();
            d.upperAngle = r->GetUpperLimit();
            d.enableMotor = r->IsMotorEnabled();
            d.motorSpeed = r->GetMotorSpeed();
            d.maxMotorTorque = r->GetMaxMotorTorque();
            d.collideConnected = r->GetCollideConnected();
            dst->CreateJoint(&d);
        } else if (j->GetType() == e_distanceJoint) {
            auto* r = static_cast<b2DistanceJoint*>(j);
            b2DistanceJointDef d;
            d.bodyA = a;
            d.bodyB = b;
            d.localAnchorA = r->GetLocalAnchorA();
            d.localAnchorB = r->GetLocalAnchorB();
            d.length = r->GetLength();
            d.minLength = r->GetMinLength();
            d.maxLength = r->GetMaxLength();
            // Stiffness and damping are the joint's final coefficients, so nothing has to be
            // derived again from the masses.
            d.stiffness = r->GetStiffness();
            d.damping = r->GetDamping();
            d.collideConnected = r->GetCollideConnected();
            dst->CreateJoint(&d);
        }
    }
    return dst;
}

}  // namespace sk::bench
