// The running engine's 2D physics: owns the Box2D world, attaches colliders to bodies, keeps
// bodies and transforms in step, drives joints and effectors and hands contacts to components.
// Game code reaches it through the components and Physics2D; this header is for tools and
// benchmarks that need the Box2D world itself.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collision.h"
#include "platform/scene/object.h"
#include "platform/scene/system.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2Joint;
class b2World;
struct b2Manifold;
struct b2WorldManifold;

namespace sk {

class Collider2D;
class Effector2D;
class Joint2D;
class Rigidbody2D;

class PhysicsWorld final : public System {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world, made on first use.
    static PhysicsWorld& Get();

    // One physics step: attach waiting colliders, push moved transforms into bodies, build
    // joints, apply effectors, step Box2D, write bodies back into transforms, send contacts.
    void FixedStep(float dt) override;

    // Attaches waiting colliders and pushes transforms moved by game code into their bodies;
    // queries call it, so they see the scene as it is now.
    void SyncTransforms();

    b2World& b2world() { return *world_; }
    // The layer matrix's verdict on two fixtures of this world (or of a copy whose fixtures carry
    // the same user data, as the benchmark's bare world does).
    bool Filter(b2Fixture* a, b2Fixture* b) const;
    int bodyCount() const { return static_cast<int>(bodies_.size()); }  // bodies of Rigidbody2D components
    // Real seconds spent inside Box2D's own step so far: what the engine adds is the rest.
    double box2dSeconds() const { return box2dSeconds_; }
    int jointCount() const;                                              // Box2D joints built
    int colliderCount() const { return static_cast<int>(colliders_.size()); }  // fixtures made

    Vec2 gravity() const;                 // units/s²
    void SetGravity(Vec2 g);

    // Symmetric layer matrix; every pair collides until told otherwise. Out-of-range layers are refused.
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    uint32_t LayerCollisionMask(int layer) const;  // bit n set: `layer` collides with layer n

    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    bool queriesStartInColliders() const { return queriesStartInColliders_; }
    void SetQueriesStartInColliders(bool on) { queriesStartInColliders_ = on; }

private:
    friend class Collider2D;
    friend class Effector2D;
    friend class Joint2D;
    friend class Physics2D;
    friend class Rigidbody2D;
    class Callbacks;

    // A touching pair of fixtures, from Box2D's begin until its end.
    struct Touch {
        b2Contact* contact;
        b2Body* bodyA;       // of fixture A: a fixture stays on its body for its life
        b2Body* bodyB;
        Collider2D* a;       // collider of fixture A
        Collider2D* b;
        Vec2 relVelAtBegin;  // velocity of B minus A at the contact, before the solver
        bool trigger;
        bool entered;        // Enter has been sent
        bool dead;           // ended while contacts were being sent; removed afterwards
    };
    // An ended pair waiting to be told; weak so that it never outlives a collider.
    struct Exit {
        Ref<Collider2D> a, b;
        Vec2 relVel;         // B minus A
        bool trigger;
        bool enterFirst;     // began and ended within one step: send Enter before Exit
    };
    enum class Phase { Enter, Stay, Exit };

    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    void Queue(Collider2D* c);
    void Unqueue(Collider2D* c);
    void ResolvePending();
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void AddJoint(Joint2D* j);
    void RemoveJoint(Joint2D* j);
    void AddEffector(Effector2D* e);
    void RemoveEffector(Effector2D* e);
    b2Body* ground() const { return ground_; }

    void SortBodiesByDepth();
    void BuildJoints();
    void PrepareBodies(float dt);
    void FinishBodies();
    void PutBackAtRest(Rigidbody2D& rb);

    void JointGone(b2Joint* j);
    void FixtureGone(b2Fixture* f);
    void OnBegin(b2Contact* c);
    void OnEnd(b2Contact* c);
    void Dispatch();
    void FlushExits();   // tells ends found outside a step (a collider disabled, a body removed) now
    void SendExits();
    void SendExit(const Exit& e);
    void SendCollision(Phase phase, Collider2D* own, Collider2D* other, const b2Manifold* m,
                       const b2WorldManifold* wm, bool ownIsA, Vec2 relVel);
    static bool WantsStay(Collider2D* own, bool trigger);  // a receiver of its Stay may still act
    void SendTrigger(Phase phase, Collider2D* own, Collider2D* other);
    // Velocity of B minus A at the contact, now; `wm` when the caller has the points already.
    Vec2 RelativeVelocity(b2Contact* c, const b2WorldManifold* wm = nullptr) const;

    std::unique_ptr<b2World> world_;
    double box2dSeconds_ = 0;
    std::unique_ptr<Callbacks> callbacks_;
    b2Body* ground_ = nullptr;            // anchor of joints connected to the world

    std::vector<Rigidbody2D*> bodies_;    // parents before children, for writing transforms back
    std::vector<Collider2D*> colliders_;  // with a fixture
    std::vector<uint8_t> onBodyObject_;   // by the same index: Collider2D::onBodyObject_, read without visiting each
    std::vector<Collider2D*> pending_;    // enabled, waiting for a fixture
    std::vector<Joint2D*> joints_;        // enabled joints, built or waiting
    std::vector<Effector2D*> effectors_;
    static constexpr size_t kTouchRoom = 256;
    static constexpr int kMoveRoom = 1024;  // proxies made or moved in one step without new memory
    std::vector<Touch> touches_;
    std::vector<Exit> exits_;
    Collision2D scratch_;                 // reused for every collision sent, so sending allocates nothing

    uint32_t layerMask_[32];
    unsigned colliderGeneration_ = 0;     // bumps when fixtures come or go; effectors re-read their colliders
    // What the body objects' own colliders were last all checked against (see SyncTransforms).
    uint64_t checkedScaleStamp_ = 0, checkedLayerChanges_ = 0;
    unsigned checkedColliderGeneration_ = ~0u;
    unsigned long stamp_ = 0;             // one per effector per step, to push each body once
    bool bodiesUnsorted_ = false;
    bool jointsWaiting_ = false;
    bool stepping_ = false;               // inside b2World::Step
    bool dispatching_ = false;            // sending contacts; ends found meanwhile are queued
    bool silent_ = false;                 // tearing down: ends are not told
    bool queriesHitTriggers_ = true;
    bool queriesStartInColliders_ = true;
};

}  // namespace sk
