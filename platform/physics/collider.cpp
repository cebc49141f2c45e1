/*
 * Ties a collider component to a Box2D fixture. Enabling only queues the collider; a later Attach
 * finds the body above it, or makes a static one, and records the pose and scale the shape was
 * built from. CheckPlacement compares the transform with that record and has the shape rewritten
 * in place, while a change of trigger or effector use goes through Rebuild. A null fixture_ means
 * not attached: setters then just store their value for the next Attach to read.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace sk {

// Bad values are replaced before they can reach Box2D: a density of NaN becomes 1, a density of -2
// becomes 0.
Collider2D::Collider2D(const Material& m)
    : offset_(Finite(m.offset) ? m.offset : Vec2{}),
      isTrigger_(m.isTrigger),
      density_(Finite(m.density) ? std::max(0.0f, m.density) : 1.0f),
      friction_(Finite(m.friction) ? std::max(0.0f, m.friction) : 0.4f),
      bounciness_(Finite(m.bounciness) ? std::max(0.0f, m.bounciness) : 0.0f),
      usedByEffector_(m.usedByEffector) {}

// world_ is null until the first OnEnable, so a collider that was never enabled has nothing to
// undo. Unqueue keeps the world from holding a pointer to a dead collider.
Collider2D::~Collider2D() {
    if (!world_) return;
    if (fixture_) Detach(true);
    world_->Unqueue(this);
}

void Collider2D::OnEnable() {
    world_ = &PhysicsWorld::Get();
    world_->Queue(this);
}

void Collider2D::OnDisable() {
    if (!world_) return;
    world_->Unqueue(this);
    if (fixture_) {
        Detach(false);
        // Exit is due at once when a collider is disabled, so the contacts ended by Detach are not
        // left waiting for the next step.
        world_->FlushExits();
    }
}

// Lets a query made right after enabling see a fixture without waiting for a step.
void Collider2D::ResolveIfPending() const {
    if (queued_ && world_) world_->ResolvePending();
}

// ---- fixture -----------------------------------------------------------------------------

void Collider2D::Placement(Vec2& origin, float& angle, Vec2& scale) const {
    const Transform& t = transform();
    scale = t.lossyScale();
    // A static collider and one on the body's own object keep this zero pose, because the b2Body
    // already carries the position and rotation.
    origin = {};
    angle = 0;
    if (rb_ && !onBodyObject_) {
        // A child of the body: its pose in the body's frame (the body object's unscaled axes).
        const Transform& bt = rb_->transform();
        // With the body at (5, 0) turned by 90 and the child at (5, 2), the difference (0, 2)
        // turned back by 90 gives (2, 0). Scale is not undone here; WriteShape applies it.
        origin = Vec2::Rotate(t.position() - bt.position(), -bt.rotation());
        angle = t.rotation() - bt.rotation();
    }
}

void Collider2D::Attach(PhysicsWorld& w) {
    if (fixture_ || destroyPending()) return;
    world_ = &w;
    GameObject* go = gameObject();
    Rigidbody2D* rb = go->GetComponentInParent<Rigidbody2D>();
    b2Body* body = rb ? rb->EnsureBody() : nullptr;
    // When EnsureBody gives no body, rb_ stays null and the collider takes the static path below.
    rb_ = body ? rb : nullptr;
    onBodyObject_ = rb_ && rb_->gameObject() == go;
    seenStamp_ = 0;  // which stamp it follows depends on where it sits
    Vec2 origin, scale;
    float angle;
    Placement(origin, angle, scale);
    builtScale_ = scale;
    if (rb_) {
        builtPos_ = origin;
        builtRot_ = angle;
    } else {
        // A static collider gets a static body of its own, so moving it later is one
        // SetTransform and keeps its contacts.
        const Transform& t = transform();
        builtPos_ = t.position();
        builtRot_ = t.rotation();
        if (!Finite(builtPos_) || !Finite(builtRot_)) {
            log::Warn("physics: \"", name(), "\" has no finite pose; its collider sits at the origin");
            builtPos_ = {};
            builtRot_ = 0;
        }
        b2BodyDef bd;
        bd.type = b2_staticBody;
        bd.position = ToB2(builtPos_);
        bd.angle = builtRot_ * kDeg2Rad;
        staticBody_ = w.b2world().CreateBody(&bd);
        body = staticBody_;
    }
    // Both shapes can live on the stack because CreateFixture clones the one it is given.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape& shape = isCircle() ? static_cast<b2Shape&>(circle) : static_cast<b2Shape&>(polygon);
    WriteShape(shape, origin, angle, scale);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.friction = friction_;
    fd.restitution = bounciness_;
    fd.density = isTrigger_ ? 0.0f : density_;  // triggers must not weigh down their body
    fd.isSensor = isTrigger_;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    layer_ = go->layer();
    fixture_ = body->CreateFixture(&fd);
    w.AddCollider(this);
    if (rb_) {
        rb_->colliders_.push_back(this);
        rb_->ApplyMass();
    }
}

void Collider2D::Detach(bool silent) {
    PhysicsWorld& w = *world_;
    bool wasSilent = w.silent_;
    // Raised before DestroyFixture, because Box2D reports ended contacts from inside that call.
    // The old value is kept in and restored at the end, so a detach nested in a silent one stays
    // silent.
    w.silent_ = wasSilent || silent;
    b2Body* body = fixture_->GetBody();
    body->DestroyFixture(fixture_);  // ends its contacts
    fixture_ = nullptr;
    w.RemoveCollider(this);
    if (rb_) {
        auto& list = rb_->colliders_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        rb_->ApplyMass();
    }
    if (staticBody_) {
        w.b2world().DestroyBody(staticBody_);
        staticBody_ = nullptr;
    }
    rb_ = nullptr;
    effectorTouches_.clear();
    w.silent_ = wasSilent;
}

// Box2D destroys a body's fixtures along with it, so the pointer is only dropped here, never
// destroyed again. A collider that is still enabled queues itself to attach anew.
void Collider2D::LostFixture() {
    fixture_ = nullptr;
    world_->RemoveCollider(this);
    rb_ = nullptr;
    effectorTouches_.clear();
    if (isActiveAndEnabled() && !destroyPending()) world_->Queue(this);
}

void Collider2D::Rebuild() {
    if (!fixture_) return;
    Detach(false);
    // Detach leaves world_ set, which this call relies on. The new fixture is in place before the
    // exits are flushed.
    Attach(*world_);
    world_->FlushExits();
}

// Edits the shape inside the existing fixture instead of making a new one. For a static collider
// builtPos_ and builtRot_ keep the world pose, since Placement returns zeros there.
void Collider2D::RefreshShape() {
    if (!fixture_) return;
    Vec2 origin, scale;
    float angle;
    Placement(origin, angle, scale);
    builtScale_ = scale;
    if (rb_) {
        builtPos_ = origin;
        builtRot_ = angle;
    }
    WriteShape(*fixture_->GetShape(), origin, angle, scale);
    if (rb_) {
        rb_->ApplyMass();
        rb_->body_->SetAwake(true);  // awake bodies refresh their broad-phase boxes each step
    } else {
        // The pose is unchanged, but SetTransform also makes Box2D recompute the broad-phase
        // boxes, which a static body would not get from stepping.
        staticBody_->SetTransform(ToB2(builtPos_), builtRot_ * kDeg2Rad);
    }
}

// Needs a live fixture. The layer is compared before the stamp, since a layer change need not
// touch the transform.
bool Collider2D::CheckPlacement() {
    int layer = gameObject()->layer();
    if (layer != layer_) {
        layer_ = layer;
        fixture_->Refilter();
    }
    const Transform& t = transform();
    // On the body's own object only the scale shapes the fixture: the body's moves, written to
    // this transform after every step, need no look.
    uint64_t stamp = onBodyObject_ ? t.scaleStamp() : t.stamp();
    if (stamp == seenStamp_) return false;  // nothing in its chain moved or scaled
    seenStamp_ = stamp;
    Vec2 scale = t.lossyScale();
    if (!rb_) {
        Vec2 p = t.position();
        float r = t.rotation();
        bool moved = !SamePosition(p, builtPos_) || !SameAngle(r, builtRot_);
        if (!moved && scale == builtScale_) return false;
        // A pose that is not finite leaves the body where it was. The stamp is already recorded,
        // so the next look comes when the transform changes again.
        if (!Finite(p) || !Finite(r)) return false;
        builtPos_ = p;
        builtRot_ = r;
        if (scale != builtScale_) {
            builtScale_ = scale;
            WriteShape(*fixture_->GetShape(), {}, 0, scale);
        }
        // Comes after WriteShape so that the broad-phase boxes are computed from the new shape.
        staticBody_->SetTransform(ToB2(p), r * kDeg2Rad);
        return true;
    }
    if (onBodyObject_) {
        if (scale == builtScale_) return false;
        RefreshShape();
        return true;
    }
    Vec2 origin, s;
    float angle;
    Placement(origin, angle, s);
    // A child's stamp also changes when its body carries it along; comparing the relative pose
    // keeps that from counting as a change.
    if (s == builtScale_ && SamePosition(origin, builtPos_) && SameAngle(angle, builtRot_)) return false;
    RefreshShape();
    return true;
}

void Collider2D::ResetContactMaterial() {
    // Contacts mix the two materials when they begin; refresh the ones already there.
    for (b2ContactEdge* e = fixture_->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        // The list holds the contacts of the whole body, including those of its other colliders.
        if (c->GetFixtureA() != fixture_ && c->GetFixtureB() != fixture_) continue;
        c->ResetFriction();
        c->ResetRestitution();
    }
}

// ---- settings ----------------------------------------------------------------------------

void Collider2D::SetIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    Rebuild();  // contacts change kind: old ones end, new ones begin next step
}

void Collider2D::SetDensity(float d) {
    if (!CheckFinite(d, "density")) return;
    density_ = std::max(0.0f, d);
    // A trigger's fixture keeps density 0; the stored value takes effect when SetIsTrigger(false)
    // rebuilds it.
    if (!fixture_ || isTrigger_) return;
    fixture_->SetDensity(density_);
    // Box2D's SetDensity does not update the body's mass by itself.
    if (rb_) rb_->ApplyMass();
}

void Collider2D::SetFriction(float f) {
    if (!CheckFinite(f, "friction")) return;
    friction_ = std::max(0.0f, f);
    if (!fixture_) return;
    fixture_->SetFriction(friction_);
    ResetContactMaterial();
}

void Collider2D::SetBounciness(float b) {
    if (!CheckFinite(b, "bounciness")) return;
    bounciness_ = std::max(0.0f, b);
    if (!fixture_) return;
    fixture_->SetRestitution(bounciness_);
    ResetContactMaterial();
}

void Collider2D::SetUsedByEffector(bool on) {
    if (usedByEffector_ == on) return;
    usedByEffector_ = on;
    Rebuild();  // the effector's list of overlaps starts again from fresh contacts
}

void Collider2D::SetOffset(Vec2 local) {
    if (!CheckFinite(local, "collider offset")) return;
    offset_ = local;
    RefreshShape();
}

// ---- queries -----------------------------------------------------------------------------

Bounds2D Collider2D::bounds() const {
    ResolveIfPending();
    if (!fixture_) return {};
    const b2Transform& xf = fixture_->GetBody()->GetTransform();
    const b2Shape* shape = fixture_->GetShape();
    b2AABB box;
    if (shape->GetType() == b2Shape::e_polygon) {
        // Box2D's own box adds the polygon skin; report the box as drawn.
        auto* poly = static_cast<const b2PolygonShape*>(shape);
        // Starting from a real corner keeps the origin out of the box. A 1 by 1 box turned by 45
        // degrees ends with extents of about 0.707.
        box.lowerBound = box.upperBound = b2Mul(xf, poly->m_vertices[0]);
        for (int i = 1; i < poly->m_count; ++i) {
            b2Vec2 v = b2Mul(xf, poly->m_vertices[i]);
            box.lowerBound = b2Min(box.lowerBound, v);
            box.upperBound = b2Max(box.upperBound, v);
        }
    } else {
        shape->ComputeAABB(&box, xf, 0);
    }
    return {FromB2(box.GetCenter()), FromB2(box.GetExtents())};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    ResolveIfPending();
    return fixture_ && Finite(worldPoint) && fixture_->TestPoint(ToB2(worldPoint));
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    ResolveIfPending();
    return rb_;
}

}  // namespace sk
