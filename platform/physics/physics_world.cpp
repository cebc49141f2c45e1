#include "platform/physics/physics_world.h"

#include <chrono>

#include <algorithm>
#include <iterator>

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider.h"
#include "platform/physics/effector.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"

namespace sk {

// Box2D's hooks, forwarded to the world. They only record: game code never runs inside them.
class PhysicsWorld::Callbacks final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    explicit Callbacks(PhysicsWorld& w) : w_(w) {}
    void BeginContact(b2Contact* c) override { w_.OnBegin(c); }
    void EndContact(b2Contact* c) override { w_.OnEnd(c); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return w_.Filter(a, b); }
    void SayGoodbye(b2Joint* j) override { w_.JointGone(j); }
    void SayGoodbye(b2Fixture* f) override { w_.FixtureGone(f); }

private:
    PhysicsWorld& w_;
};

namespace {
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// Runs `f` on every live, active and enabled component that should hear about `own`'s contacts:
// those of its object and, when it sits on a child, those of its body's object.
template <typename F>
void ForEachReceiver(Collider2D* own, Rigidbody2D* body, F&& f) {
    auto run = [&](GameObject* g) {
        const auto& comps = g->components();
        for (size_t i = 0; i < comps.size(); ++i) {  // handlers may add components
            Component* c = comps[i].get();
            if (c->isActiveAndEnabled() && !c->destroyPending()) f(*c);
        }
    };
    GameObject* go = own->gameObject();
    run(go);
    if (body && body->gameObject() != go) run(body->gameObject());
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))), callbacks_(std::make_unique<Callbacks>(*this)) {
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
    std::fill(std::begin(layerMask_), std::end(layerMask_), 0xFFFFFFFFu);
    touches_.reserve(kTouchRoom);  // a crowded fight's contacts, so that a new peak is no allocation
    exits_.reserve(kTouchRoom);    // and the ends of as many in one step
    bodies_.reserve(kTouchRoom);   // the bodies of two fighters, their weapons and a map's props
    // Box2D lists the proxies made or moved since its last step in a buffer it doubles when full
    // and never shrinks. A round start makes every collider of a map and both fighters in one
    // step, more on some maps than any round before it, so the buffer gets its room now: empty
    // entries, which the pair search skips and then clears, leaving nothing else changed.
    auto& contacts = const_cast<b2ContactManager&>(world_->GetContactManager());
    for (int i = 0; i < kMoveRoom; ++i) contacts.m_broadPhase.TouchProxy(b2BroadPhase::e_nullProxy);
    contacts.FindNewContacts();
}

PhysicsWorld::~PhysicsWorld() {
    // The engine destroys every object before its systems, so normally nothing is left here;
    // whatever is must not reach a freed world.
    for (Rigidbody2D* rb : bodies_) { rb->body_ = nullptr; rb->world_ = nullptr; }
    for (Collider2D* c : colliders_) { c->fixture_ = nullptr; c->staticBody_ = nullptr; c->world_ = nullptr; }
    for (Collider2D* c : pending_) if (c) { c->queued_ = false; c->world_ = nullptr; }
    for (Joint2D* j : joints_) { j->joint_ = nullptr; j->world_ = nullptr; }
    for (Effector2D* e : effectors_) e->world_ = nullptr;
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_->SetDestructionListener(nullptr);
    world_.reset();
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().GetSystem<PhysicsWorld>(); }

int PhysicsWorld::jointCount() const { return world_->GetJointCount(); }

Vec2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 g) {
    if (CheckFinite(g, "gravity")) world_->SetGravity(ToB2(g));
}

// ---- layers ------------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        log::Error("physics: layers ", a, " and ", b, " are not both in 0..31; the collision matrix is unchanged");
        return;
    }
    uint32_t before = layerMask_[a];
    if (ignore) {
        layerMask_[a] &= ~(1u << b);
        layerMask_[b] &= ~(1u << a);
    } else {
        layerMask_[a] |= 1u << b;
        layerMask_[b] |= 1u << a;
    }
    if (before == layerMask_[a]) return;
    // Existing contacts are filtered again at the next step; new pairs follow the new matrix.
    for (Collider2D* c : colliders_)
        if (c->layer_ == a || c->layer_ == b) c->fixture_->Refilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return ((layerMask_[a] >> b) & 1u) == 0;
}

uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    if (!ValidLayer(layer)) {
        log::Warn("physics: layer ", layer, " is not in 0..31; it collides with nothing");
        return 0;
    }
    return layerMask_[layer];
}

bool PhysicsWorld::Filter(b2Fixture* fa, b2Fixture* fb) const {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;
    return ((layerMask_[a->layer_] >> b->layer_) & 1u) != 0;
}

// ---- registration ------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
    rb->slot_ = bodies_.size();
    bodies_.push_back(rb);
    bodiesUnsorted_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
    if (rb->slot_ >= bodies_.size() || bodies_[rb->slot_] != rb) return;
    // Erase rather than swap: the order (parents first) stays valid.
    bodies_.erase(bodies_.begin() + static_cast<std::ptrdiff_t>(rb->slot_));
    for (size_t i = rb->slot_; i < bodies_.size(); ++i) bodies_[i]->slot_ = i;
}

void PhysicsWorld::SortBodiesByDepth() {
    // Insertion sort: the list is nearly sorted and this allocates nothing.
    for (size_t i = 1; i < bodies_.size(); ++i) {
        Rigidbody2D* x = bodies_[i];
        size_t j = i;
        while (j > 0 && bodies_[j - 1]->depth_ > x->depth_) {
            bodies_[j] = bodies_[j - 1];
            --j;
        }
        bodies_[j] = x;
    }
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->slot_ = i;
    bodiesUnsorted_ = false;
}

void PhysicsWorld::Queue(Collider2D* c) {
    if (c->queued_ || c->fixture_) return;
    c->queued_ = true;
    c->world_ = this;
    pending_.push_back(c);
}

void PhysicsWorld::Unqueue(Collider2D* c) {
    if (!c->queued_) return;
    c->queued_ = false;
    for (auto& p : pending_) if (p == c) p = nullptr;
}

void PhysicsWorld::ResolvePending() {
    // Attaching may make a body, which may hand more colliders back to this list.
    for (size_t i = 0; i < pending_.size(); ++i) {
        Collider2D* c = pending_[i];
        if (!c) continue;
        pending_[i] = nullptr;
        c->queued_ = false;
        c->Attach(*this);
    }
    pending_.clear();
}

void PhysicsWorld::AddCollider(Collider2D* c) {
    c->slot_ = colliders_.size();
    colliders_.push_back(c);
    onBodyObject_.push_back(c->onBodyObject_);
    ++colliderGeneration_;
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
    if (c->slot_ >= colliders_.size() || colliders_[c->slot_] != c) return;
    colliders_[c->slot_] = colliders_.back();
    colliders_[c->slot_]->slot_ = c->slot_;
    colliders_.pop_back();
    onBodyObject_[c->slot_] = onBodyObject_.back();
    onBodyObject_.pop_back();
    ++colliderGeneration_;
}

void PhysicsWorld::AddJoint(Joint2D* j) {
    joints_.push_back(j);
    jointsWaiting_ = true;
}

void PhysicsWorld::RemoveJoint(Joint2D* j) { joints_.erase(std::remove(joints_.begin(), joints_.end(), j), joints_.end()); }

void PhysicsWorld::AddEffector(Effector2D* e) {
    if (std::find(effectors_.begin(), effectors_.end(), e) == effectors_.end()) effectors_.push_back(e);
}

void PhysicsWorld::RemoveEffector(Effector2D* e) {
    effectors_.erase(std::remove(effectors_.begin(), effectors_.end(), e), effectors_.end());
}

void PhysicsWorld::JointGone(b2Joint* j) {
    if (Joint2D* jc = JointOf(j)) {
        jc->LostJoint();
        jointsWaiting_ = true;
    }
}

void PhysicsWorld::FixtureGone(b2Fixture* f) {
    if (Collider2D* c = ColliderOf(f)) c->LostFixture();
}

// ---- the step ----------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    ResolvePending();
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->body_->IsEnabled()) continue;
        const Transform& t = rb->gameObject()->transform();
        // Game code moved the object since physics last wrote it: the body jumps there. An
        // unchanged stamp means nothing in its chain was touched (re-parenting touches too),
        // and the pose needs no look.
        uint64_t stamp = t.stamp();
        if (stamp == rb->seenStamp_) continue;
        rb->seenStamp_ = stamp;
        int depth = 0;
        for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
        if (depth != rb->depth_) {  // re-parented
            rb->depth_ = depth;
            rb->underBody_ = rb->HasBodyAbove();
            bodiesUnsorted_ = true;
        }
        Vec2 p = t.position();
        float r = t.rotation();
        if (!SamePosition(p, rb->lastPos_) || !SameAngle(r, rb->lastRot_)) rb->PushTransform();
    }
    if (bodiesUnsorted_) SortBodiesByDepth();
    // A collider on its body's own object changes only with its layer or its scale stamp: while
    // no layer changed, no scale stamp anywhere moved and no fixture came or went, those are
    // left alone. What a check itself changes is seen at the next step.
    const uint64_t scales = Transform::lastScaleStamp(), layers = GameObject::layerChanges();
    const bool ownSettled = scales == checkedScaleStamp_ && layers == checkedLayerChanges_ &&
                            colliderGeneration_ == checkedColliderGeneration_;
    checkedScaleStamp_ = scales;
    checkedLayerChanges_ = layers;
    checkedColliderGeneration_ = colliderGeneration_;
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (!ownSettled || !onBodyObject_[i]) colliders_[i]->CheckPlacement();
}

void PhysicsWorld::BuildJoints() {
    if (!jointsWaiting_) return;
    bool waiting = false;
    for (size_t i = 0; i < joints_.size(); ++i)
        if (!joints_[i]->built() && !joints_[i]->TryBuild()) waiting = true;
    jointsWaiting_ = waiting;
}

void PhysicsWorld::PrepareBodies(float dt) {
    const b2Vec2 g = world_->GetGravity();
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        uint32_t freeze = rb->def_.constraints & RigidbodyConstraints2D::FreezePosition;
        if (!rb->hasMove_ && !rb->hasMoveRot_ && !freeze) continue;
        if (!b->IsEnabled()) {
            rb->hasMove_ = rb->hasMoveRot_ = false;
            continue;
        }
        // What the step itself will do to the velocity: v1 = (v0 + dt·accel) / damp.
        bool dynamic = b->GetType() == b2_dynamicBody;
        float invMass = dynamic ? 1.0f / b->GetMass() : 0.0f;
        // GetInertia is about the origin; the solver uses the one about the centre of mass.
        float centralI = b->GetInertia() - b->GetMass() * b2Dot(b->GetLocalCenter(), b->GetLocalCenter());
        float invI = dynamic && centralI > 0 ? 1.0f / centralI : 0.0f;
        b2Vec2 accel = dynamic ? b->GetGravityScale() * g + invMass * ToB2(rb->stepForce_) : b2Vec2(0, 0);
        float angAccel = b->IsFixedRotation() ? 0.0f : invI * rb->stepTorque_;
        float damp = dynamic ? 1.0f + dt * b->GetLinearDamping() : 1.0f;
        float angDamp = dynamic ? 1.0f + dt * b->GetAngularDamping() : 1.0f;

        float angle = b->GetAngle();
        float w1 = (b->GetAngularVelocity() + dt * angAccel) / angDamp;  // angular speed during the step
        if (rb->hasMoveRot_) {
            rb->hasMoveRot_ = false;
            rb->savedAngular_ = b->GetAngularVelocity();
            rb->movedAngular_ = true;
            w1 = mathf::DeltaAngle(angle * kRad2Deg, rb->moveRotTarget_) * kDeg2Rad / dt;
            b->SetAngularVelocity(w1 * angDamp - dt * angAccel);
        }
        // Box2D caps one step's turn at 90 degrees.
        float turn = std::clamp(dt * w1, -b2_maxRotation, b2_maxRotation);

        b2Vec2 v = b->GetLinearVelocity();
        if (rb->hasMove_) {
            rb->hasMove_ = false;
            // The target is the object's origin; Box2D moves the centre of mass.
            b2Rot q(angle + turn);
            b2Vec2 center = ToB2(rb->moveTarget_) + b2Mul(q, b->GetLocalCenter());
            b2Vec2 d = center - b->GetWorldCenter();
            if (d.LengthSquared() > 0.98f * b2_maxTranslationSquared) {
                b->SetTransform(ToB2(rb->moveTarget_), angle);
                rb->frozenPos_ = rb->moveTarget_;
            } else {
                rb->savedVelocity_ = FromB2(v);
                rb->movedLinear_ = true;
                v = damp / dt * d - dt * accel;
            }
        }
        if (freeze & RigidbodyConstraints2D::FreezePositionX) v.x = -dt * accel.x;
        if (freeze & RigidbodyConstraints2D::FreezePositionY) v.y = -dt * accel.y;
        b->SetLinearVelocity(v);
    }
}

// A body the solver left without a finite state (bodies stacked on one point and torn apart by
// their joints and effectors can overflow) goes back, at rest, to where its object stood before
// the step, instead of carrying NaN into the scene, where the next collider made from it would
// fail Box2D's own checks.
void PhysicsWorld::PutBackAtRest(Rigidbody2D& rb) {
    static bool told = false;
    if (!told) {
        told = true;
        log::Warn("physics: \"", rb.gameObject()->name, "\" lost a finite position in a step; put back at rest");
    }
    const Transform& t = rb.gameObject()->transform();
    rb.body_->SetTransform(ToB2(t.position()), t.rotation() * kDeg2Rad);
    rb.body_->SetLinearVelocity(b2Vec2_zero);
    rb.body_->SetAngularVelocity(0);
    rb.movedLinear_ = rb.movedAngular_ = false;
}

void PhysicsWorld::FinishBodies() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        rb->stepForce_ = {};
        rb->stepTorque_ = 0;
        if (!b->IsEnabled()) continue;
        if (!Finite(FromB2(b->GetPosition())) || !Finite(b->GetAngle()) || !Finite(FromB2(b->GetLinearVelocity())) ||
            !Finite(b->GetAngularVelocity()))
            PutBackAtRest(*rb);
        if (rb->movedLinear_) {
            rb->movedLinear_ = false;
            b->SetLinearVelocity(ToB2(rb->savedVelocity_));
        }
        if (rb->movedAngular_) {
            rb->movedAngular_ = false;
            b->SetAngularVelocity(rb->savedAngular_);
        }
        if (uint32_t freeze = rb->def_.constraints & RigidbodyConstraints2D::FreezePosition) {
            // Contacts and joints may still have nudged it; hold the frozen axes exactly.
            b2Vec2 v = b->GetLinearVelocity(), p = b->GetPosition();
            bool snap = false;
            if (freeze & RigidbodyConstraints2D::FreezePositionX) {
                v.x = 0;
                snap |= p.x != rb->frozenPos_.x;
                p.x = rb->frozenPos_.x;
            }
            if (freeze & RigidbodyConstraints2D::FreezePositionY) {
                v.y = 0;
                snap |= p.y != rb->frozenPos_.y;
                p.y = rb->frozenPos_.y;
            }
            b->SetLinearVelocity(v);
            if (snap) b->SetTransform(p, b->GetAngle());
        }
        // Transforms follow their bodies; parents come first in this list, so a child's local
        // pose is derived from its parent's new one. The transform's angle stays in [-180, 180).
        Vec2 p = FromB2(b->GetPosition());
        float r = mathf::DeltaAngle(0.0f, b->GetAngle() * kRad2Deg);
        if (p == rb->lastPos_ && r == rb->lastRot_ && !rb->underBody_) continue;
        Transform& t = rb->gameObject()->transform();
        t.SetPositionAndRotation(p, r);
        rb->lastPos_ = p;
        rb->lastRot_ = r;
        rb->seenStamp_ = t.stamp();  // parents come first, so this includes their writes too
    }
}

void PhysicsWorld::FixedStep(float dt) {
    SyncTransforms();
    BuildJoints();
    for (size_t i = 0; i < effectors_.size(); ++i) effectors_[i]->Apply(*this, dt);
    PrepareBodies(dt);
    stepping_ = true;
    auto begin = std::chrono::steady_clock::now();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    box2dSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    stepping_ = false;
    FinishBodies();
    Dispatch();
}

// ---- contacts ----------------------------------------------------------------------------

Vec2 PhysicsWorld::RelativeVelocity(b2Contact* c, const b2WorldManifold* known) const {
    b2Body* a = c->GetFixtureA()->GetBody();
    b2Body* b = c->GetFixtureB()->GetBody();
    int n = c->GetManifold()->pointCount;
    if (n == 0) return FromB2(b->GetLinearVelocity() - a->GetLinearVelocity());
    b2WorldManifold local;
    if (!known) {
        c->GetWorldManifold(&local);
        known = &local;
    }
    b2Vec2 p = n == 2 ? 0.5f * (known->points[0] + known->points[1]) : known->points[0];
    return FromB2(b->GetLinearVelocityFromWorldPoint(p) - a->GetLinearVelocityFromWorldPoint(p));
}

void PhysicsWorld::OnBegin(b2Contact* c) {
    Collider2D* a = ColliderOf(c->GetFixtureA());
    Collider2D* b = ColliderOf(c->GetFixtureB());
    if (!a || !b) return;
    bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    touches_.push_back({c, c->GetFixtureA()->GetBody(), c->GetFixtureB()->GetBody(), a, b, RelativeVelocity(c), trigger,
                        false, false});
    if (a->usedByEffector_) a->effectorTouches_.push_back(b);
    if (b->usedByEffector_) b->effectorTouches_.push_back(a);
}

void PhysicsWorld::OnEnd(b2Contact* c) {
    Collider2D* a = ColliderOf(c->GetFixtureA());
    Collider2D* b = ColliderOf(c->GetFixtureB());
    if (!a || !b) return;
    auto forget = [](std::vector<Collider2D*>& list, Collider2D* x) {
        auto it = std::find(list.begin(), list.end(), x);
        if (it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    };
    if (a->usedByEffector_) forget(a->effectorTouches_, b);
    if (b->usedByEffector_) forget(b->effectorTouches_, a);
    for (size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        if (t.contact != c || t.dead) continue;
        if (!silent_)
            exits_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), t.entered ? RelativeVelocity(c) : t.relVelAtBegin,
                              t.trigger, !t.entered});
        if (dispatching_) {
            t.dead = true;
            t.contact = nullptr;
        } else {
            touches_[i] = touches_.back();
            touches_.pop_back();
        }
        return;
    }
}

void PhysicsWorld::SendCollision(Phase phase, Collider2D* own, Collider2D* other, const b2Manifold* m,
                                 const b2WorldManifold* wm, bool ownIsA, Vec2 relVel) {
    Collision2D& col = scratch_;
    col.collider = other;
    col.otherCollider = own;
    col.gameObject = other->gameObject();
    col.rigidbody = other->rb_;
    col.otherRigidbody = own->rb_;
    col.relativeVelocity = relVel;
    col.contacts.clear();
    if (m && wm) {
        // Box2D's normal points from A to B; each side gets the one pointing into itself.
        Vec2 n = FromB2(wm->normal);
        if (ownIsA) n = -n;
        for (int i = 0; i < m->pointCount; ++i) col.contacts.push_back({FromB2(wm->points[i]), n, m->points[i].normalImpulse});
    }
    ForEachReceiver(own, own->rb_, [&](Component& c) {
        switch (phase) {
            case Phase::Enter: c.OnCollisionEnter2D(col); break;
            case Phase::Stay: c.OnCollisionStay2D(col); break;
            case Phase::Exit: c.OnCollisionExit2D(col); break;
        }
    });
}

void PhysicsWorld::SendTrigger(Phase phase, Collider2D* own, Collider2D* other) {
    ForEachReceiver(own, own->rb_, [&](Component& c) {
        switch (phase) {
            case Phase::Enter: c.OnTriggerEnter2D(other); break;
            case Phase::Stay: c.OnTriggerStay2D(other); break;
            case Phase::Exit: c.OnTriggerExit2D(other); break;
        }
    });
}

void PhysicsWorld::SendExit(const Exit& e) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) return;  // one side is already freed: nobody left to tell about it
    if (e.trigger) {
        if (e.enterFirst) {
            SendTrigger(Phase::Enter, a, b);
            SendTrigger(Phase::Enter, b, a);
        }
        SendTrigger(Phase::Exit, a, b);
        SendTrigger(Phase::Exit, b, a);
        return;
    }
    if (e.enterFirst) {
        SendCollision(Phase::Enter, a, b, nullptr, nullptr, true, e.relVel);
        SendCollision(Phase::Enter, b, a, nullptr, nullptr, false, -e.relVel);
    }
    SendCollision(Phase::Exit, a, b, nullptr, nullptr, true, e.relVel);
    SendCollision(Phase::Exit, b, a, nullptr, nullptr, false, -e.relVel);
}

inline bool PhysicsWorld::WantsStay(Collider2D* own, bool trigger) {
    // The objects' summaries count disabled components too: at worst a Stay goes out that no
    // enabled component takes, which the sending filters as it always does.
    const uint8_t bit = trigger ? 2 : 1;
    const GameObject* go = own->gameObject();
    if (go->stayHooks() & bit) return true;
    const Rigidbody2D* body = own->rb_;
    return body && body->gameObject() != go && (body->gameObject()->stayHooks() & bit);
}

void PhysicsWorld::Dispatch() {
    if (touches_.empty() && exits_.empty()) return;
    dispatching_ = true;
    // Handlers may end contacts (marked dead, told below) but cannot begin any: that only
    // happens inside Step, so the list does not grow while it is walked.
    for (size_t i = 0; i < touches_.size(); ++i) {
        Touch t = touches_[i];
        if (t.dead) continue;
        Phase phase = t.entered ? Phase::Stay : Phase::Enter;
        if (phase == Phase::Stay && !t.bodyA->IsAwake() && !t.bodyB->IsAwake())
            continue;  // resting pairs stay quiet
        touches_[i].entered = true;
        // Most contacts of a step are Stays that nobody handles: skip them before any work.
        bool toA = phase == Phase::Enter || WantsStay(t.a, t.trigger);
        bool toB = phase == Phase::Enter || WantsStay(t.b, t.trigger);
        if (!toA && !toB) continue;
        if (t.trigger) {
            if (toA) SendTrigger(phase, t.a, t.b);
            if (toB) SendTrigger(phase, t.b, t.a);
            continue;
        }
        const b2Manifold* m = t.contact->GetManifold();
        b2WorldManifold wm;
        if (m->pointCount > 0) t.contact->GetWorldManifold(&wm);
        Vec2 rel = phase == Phase::Enter ? t.relVelAtBegin : RelativeVelocity(t.contact, &wm);
        if (toA) SendCollision(phase, t.a, t.b, m, &wm, true, rel);
        if (!toB) continue;
        if (touches_[i].dead) SendCollision(phase, t.b, t.a, nullptr, nullptr, false, -rel);
        else SendCollision(phase, t.b, t.a, m, &wm, false, -rel);
    }
    SendExits();
    dispatching_ = false;
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.dead; }), touches_.end());
}

void PhysicsWorld::SendExits() {
    for (size_t i = 0; i < exits_.size(); ++i) {  // handlers may queue more
        Exit e = exits_[i];
        SendExit(e);
    }
    exits_.clear();
}

void PhysicsWorld::FlushExits() {
    // Inside a step or a dispatch the pending ends are told by the dispatch itself.
    if (stepping_ || dispatching_ || exits_.empty()) return;
    dispatching_ = true;
    SendExits();
    dispatching_ = false;
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.dead; }), touches_.end());
}

}  // namespace sk
