/*
 * Wraps one Box2D body per component, made on demand by EnsureBody and given up by ReleaseBody.
 * Settings live in def_ and are forwarded to the body when there is one, so they can be set before
 * it exists; velocities, forces and poses have no such store, so their setters make the body
 * first. PhysicsWorld is told when the body comes and goes, and colliders move between bodies
 * through its queue. lastPos_ and lastRot_ hold the pose on which body and transform last agreed.
 * Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"

namespace sk {

// Silent release: no exits are told and no colliders are queued again. After OnDestroy, body_ is
// already null and nothing is left to do.
Rigidbody2D::~Rigidbody2D() {
    if (body_) ReleaseBody(true);
}

void Rigidbody2D::Awake() { EnsureBody(); }
void Rigidbody2D::OnEnable() { UpdateEnabled(); }
void Rigidbody2D::OnDisable() { UpdateEnabled(); }
void Rigidbody2D::OnDestroy() {
    if (body_) ReleaseBody(false);
}

// Returns the existing body or makes one; null without a game object or a current engine, so
// callers test the result before touching body_.
b2Body* Rigidbody2D::EnsureBody() {
    if (body_ || !gameObject()) return body_;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    world_ = &engine->GetSystem<PhysicsWorld>();
    const Transform& t = transform();
    Vec2 p = t.position();
    float r = t.rotation();
    if (!Finite(p) || !Finite(r)) {
        log::Warn("physics: \"", name(), "\" has no finite pose; its body starts at the origin");
        p = {};
        r = 0;
    }
    b2BodyDef bd;
    bd.type = def_.isKinematic ? b2_kinematicBody : b2_dynamicBody;
    bd.position = ToB2(p);
    bd.angle = r * kDeg2Rad;
    bd.linearDamping = std::max(0.0f, def_.drag);
    bd.angularDamping = std::max(0.0f, def_.angularDrag);
    bd.gravityScale = def_.gravityScale;
    bd.fixedRotation = (def_.constraints & RigidbodyConstraints2D::FreezeRotation) != 0;
    bd.bullet = def_.continuous;
    bd.enabled = def_.simulated && isActiveAndEnabled();
    bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->b2world().CreateBody(&bd);
    lastPos_ = frozenPos_ = p;
    lastRot_ = r;
    depth_ = 0;
    // Counts ancestors, 0 for a root and 2 for a grandchild, which lets the world order parents
    // before children.
    for (const Transform* a = t.parent(); a; a = a->parent()) ++depth_;
    underBody_ = HasBodyAbove();
    world_->AddBody(this);
    // No fixture is attached yet, so a set mass goes in with zero inertia and its centre at the
    // body's origin.
    ApplyMass();
    gameObject()->ForEachComponentInChildren<Rigidbody2D>(true, [this](Rigidbody2D* below) {
        if (below != this) below->underBody_ = true;
    });
    // Colliders below that were attached elsewhere (static, or a body further up) belong here now.
    // The list gets room for all of them at once: a pooled copy wakes (and so gets here) the first
    // time it is switched on in a fight, and one allocation then beats one per doubling.
    size_t mine = 0;
    gameObject()->ForEachComponentInChildren<Collider2D>(true, [this, &mine](Collider2D* c) {
        // A collider belongs to the nearest body at or above it, so those under a nested body are
        // left alone.
        if (c->gameObject()->GetComponentInParent<Rigidbody2D>() != this) return;
        ++mine;
        // A fixture can't change bodies in Box2D, so the old one is dropped and the collider waits
        // for a new one. Colliders without a fixture are just counted.
        if (c->fixture_ && c->rb_ != this) {
            c->Detach(false);
            world_->Queue(c);
        }
    });
    colliders_.reserve(mine);
    world_->FlushExits();
    return body_;
}

// The search starts at the parent because GetComponentInParent also looks at the object itself and
// would find this body.
bool Rigidbody2D::HasBodyAbove() const {
    const Transform* parent = transform().parent();
    return parent && parent->gameObject()->GetComponentInParent<Rigidbody2D>() != nullptr;
}

// Needs a live body_, since world_ is set only when one is made. The silent flag is combined with
// the world's own, so a release inside a silent teardown stays silent, and is restored afterwards.
void Rigidbody2D::ReleaseBody(bool silent) {
    PhysicsWorld& w = *world_;
    bool wasSilent = w.silent_;
    w.silent_ = wasSilent || silent;
    ColliderList cols;
    // Taking the list away first keeps the loop steady even if detaching edits colliders_.
    cols.swap(colliders_);
    for (Collider2D* c : cols) {
        c->Detach(silent);
        // Colliders that live on fall back to a body further up, or become static.
        if (!silent && c->isActiveAndEnabled() && !c->destroyPending()) w.Queue(c);
    }
    w.RemoveBody(this);
    w.b2world().DestroyBody(body_);  // its joints say goodbye and wait for a new body
    body_ = nullptr;
    w.silent_ = wasSilent;
    // Comes last, so that anything told of an exit finds body_ null rather than pointing at a
    // destroyed body.
    if (!silent) w.FlushExits();
}

void Rigidbody2D::UpdateEnabled() {
    if (!body_) return;
    bool want = def_.simulated && isActiveAndEnabled();
    // Enabling depends on both def_.simulated and the object's active state, so a change in one
    // may alter nothing.
    if (want == body_->IsEnabled()) return;
    if (want) {
        // Must precede SetEnabled, which puts the fixtures into the broad phase at the body's
        // current pose.
        PushTransform();  // it may have been moved while switched off
        body_->SetEnabled(true);
    } else {
        body_->SetEnabled(false);
        world_->FlushExits();
    }
}

void Rigidbody2D::PushTransform() {
    const Transform& t = transform();
    Vec2 p = t.position();
    float r = t.rotation();
    // A non-finite transform is ignored and the body keeps its last pose.
    if (!Finite(p) || !Finite(r)) return;
    // Keep the body's angle continuous: joint angles are differences of body angles.
    float a = body_->GetAngle();
    // Turns by the shortest way from the current angle: a body at 350° with a transform at 10°
    // goes to 370°, not back to 10°.
    body_->SetTransform(ToB2(p), a + mathf::DeltaAngle(a * kRad2Deg, r) * kDeg2Rad);
    lastPos_ = frozenPos_ = p;
    lastRot_ = r;
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Zero means the mass follows from the fixtures' densities.
    if (def_.mass <= 0) {
        body_->ResetMassData();
        return;
    }
    // A set mass keeps the shape of the inertia the colliders give, scaled to that mass.
    float m0 = 0, i0 = 0;
    b2Vec2 c0(0, 0);
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        // Sensors add no mass. Below, a fixture of zero density counts as density 1, so that it
        // still shapes the inertia.
        if (f->IsSensor()) continue;
        b2MassData md;
        f->GetShape()->ComputeMass(&md, f->GetDensity() > 0 ? f->GetDensity() : 1.0f);
        m0 += md.mass;
        c0 += md.mass * md.center;
        i0 += md.I;
    }
    b2MassData out;
    out.mass = def_.mass;
    out.center.SetZero();
    out.I = 0;
    if (m0 > 0) {
        c0 *= 1.0f / m0;
        float offset2 = b2Dot(c0, c0);
        // ComputeMass gives inertia about the body's origin, so the centre's share is removed
        // before scaling. With m0 = 2, centre (1, 0), i0 = 2.5 and a set mass of 4: central = (2.5
        // - 2) * 2 = 1, and out.I = 1 + 4 * 1 = 5.
        float central = (i0 - m0 * offset2) * (def_.mass / m0);
        // Box2D asserts that the central inertia stays positive after it subtracts m·|c|².
        central = std::max(central, 1e-5f * (def_.mass * offset2 + 1e-3f));
        out.center = c0;
        out.I = central + def_.mass * offset2;
    }
    body_->SetMassData(&out);
}

// ---- state -------------------------------------------------------------------------------

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : Vec2{}; }

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!CheckFinite(v, "velocity") || !EnsureBody()) return;
    body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degPerSec) {
    if (!CheckFinite(degPerSec, "angular velocity") || !EnsureBody()) return;
    body_->SetAngularVelocity(degPerSec * kDeg2Rad);
}

float Rigidbody2D::mass() const {
    if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
    // Without a dynamic body this is the set mass, or 0 when it would come from densities.
    return def_.mass > 0 ? def_.mass : 0.0f;
}

void Rigidbody2D::SetMass(float kg) {
    if (!CheckFinite(kg, "mass")) return;
    def_.mass = kg > 0 ? kg : 0;
    ApplyMass();
}

float Rigidbody2D::inertia() const {
    if (!body_) return 0;
    // Box2D reports inertia about the body's origin; this moves it to the centre of mass. An
    // inertia of 5 with mass 4 and centre (1, 0) gives 1.
    return body_->GetInertia() - body_->GetMass() * b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter());
}

Vec2 Rigidbody2D::worldCenterOfMass() const { return body_ ? FromB2(body_->GetWorldCenter()) : position(); }

void Rigidbody2D::SetDrag(float perSecond) {
    if (!CheckFinite(perSecond, "drag")) return;
    def_.drag = std::max(0.0f, perSecond);
    if (body_) body_->SetLinearDamping(def_.drag);
}

void Rigidbody2D::SetAngularDrag(float perSecond) {
    if (!CheckFinite(perSecond, "angular drag")) return;
    def_.angularDrag = std::max(0.0f, perSecond);
    if (body_) body_->SetAngularDamping(def_.angularDrag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!CheckFinite(scale, "gravity scale")) return;
    def_.gravityScale = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetIsKinematic(bool on) {
    if (def_.isKinematic == on) return;
    def_.isKinematic = on;
    if (!body_) return;
    body_->SetType(on ? b2_kinematicBody : b2_dynamicBody);  // drops its contacts; they end now
    // SetType recomputes the mass from densities, so a set mass has to be applied again.
    ApplyMass();
    world_->FlushExits();
}

void Rigidbody2D::SetConstraints(uint32_t flags) {
    def_.constraints = flags & RigidbodyConstraints2D::FreezeAll;
    if (!body_) return;
    // The frozen position is taken anew on each call, even when the flags stay the same.
    frozenPos_ = FromB2(body_->GetPosition());
    bool fixed = (def_.constraints & RigidbodyConstraints2D::FreezeRotation) != 0;
    if (body_->IsFixedRotation() != fixed) {
        body_->SetFixedRotation(fixed);  // resets the mass data
        ApplyMass();
    }
}

void Rigidbody2D::SetSimulated(bool on) {
    // Switching on while the object is inactive leaves the body disabled until OnEnable.
    def_.simulated = on;
    UpdateEnabled();
}

void Rigidbody2D::SetContinuous(bool on) {
    def_.continuous = on;
    if (body_) body_->SetBullet(on);
}

Vec2 Rigidbody2D::position() const {
    if (body_) return FromB2(body_->GetPosition());
    return gameObject() ? transform().position() : Vec2{};
}

void Rigidbody2D::SetPosition(Vec2 p) {
    if (!CheckFinite(p, "position") || !EnsureBody()) return;
    body_->SetTransform(ToB2(p), body_->GetAngle());
    // Body, transform and lastPos_ are all written, so they agree at once. Velocity is untouched.
    transform().SetPosition(p);
    lastPos_ = frozenPos_ = p;
}

float Rigidbody2D::rotation() const {
    // Not wrapped: after two full turns this can read 720, while SetRotation gives the transform a
    // wrapped angle.
    if (body_) return body_->GetAngle() * kRad2Deg;
    return gameObject() ? transform().rotation() : 0.0f;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!CheckFinite(degrees, "rotation") || !EnsureBody()) return;
    float a = body_->GetAngle();
    body_->SetTransform(body_->GetPosition(), a + mathf::DeltaAngle(a * kRad2Deg, degrees) * kDeg2Rad);
    // Wraps to half a turn either way, so 350 is stored as -10; the body keeps its whole turns.
    lastRot_ = mathf::DeltaAngle(0.0f, degrees);
    transform().SetRotation(lastRot_);
}

void Rigidbody2D::MovePosition(Vec2 target) {
    if (!CheckFinite(target, "move target") || !EnsureBody()) return;
    // Only records the target, leaving the pose as it is; a later call replaces an earlier one.
    moveTarget_ = target;
    hasMove_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!CheckFinite(degrees, "move rotation") || !EnsureBody()) return;
    moveRotTarget_ = degrees;
    hasMoveRot_ = true;
}

// ---- forces ------------------------------------------------------------------------------

void Rigidbody2D::TrackForce(Vec2 force, Vec2 atPoint, bool atCenter) {
    // Box2D has no getter for a body's accumulated force, so a running sum is kept beside it.
    // Impulses are left out because they change velocity at once.
    stepForce_ += force;
    if (!atCenter) {
        Vec2 r = atPoint - FromB2(body_->GetWorldCenter());
        // Lever arm cross force, counterclockwise positive: centre (1, 0), point (3, 0) and force
        // (0, 3) give 2 * 3 = 6.
        stepTorque_ += r.x * force.y - r.y * force.x;
    }
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!CheckFinite(force, "force") || !EnsureBody()) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
        return;
    }
    body_->ApplyForceToCenter(ToB2(force), true);
    TrackForce(force, {}, true);
}

void Rigidbody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode) {
    if (!CheckFinite(localForce, "force") || !EnsureBody()) return;
    // Rotates the direction by the body's angle, so (1, 0) on a body turned 90° becomes (0, 1).
    // AddForce then applies and tracks it.
    AddForce(FromB2(body_->GetWorldVector(ToB2(localForce))), mode);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!CheckFinite(force, "force") || !CheckFinite(worldPoint, "force position") || !EnsureBody()) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
        return;
    }
    body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    TrackForce(force, worldPoint, false);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!CheckFinite(torque, "torque") || !EnsureBody()) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
        return;
    }
    body_->ApplyTorque(torque, true);
    stepTorque_ += torque;
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    // Includes the part that spin adds at that point, not just the velocity of the centre.
    return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vec2{};
}

void Rigidbody2D::Sleep() {
    // Box2D also clears the body's velocities and pending forces when it is put to sleep.
    if (EnsureBody()) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (EnsureBody()) body_->SetAwake(true);
}

// A component without a body counts as not sleeping.
bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

}  // namespace sk
