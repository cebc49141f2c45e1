// A body that the physics moves: one Box2D body, dynamic or kinematic, made from the object's
// world pose. Colliders on this object and on descendants without a body of their own become its
// fixtures. After each step the object's transform follows the body (its world rotation kept in
// [-180, 180)); moving the transform from game code teleports the body. Angles are degrees,
// counter-clockwise; the body's own angle is continuous (it can pass 360), so joint angles never
// jump. The body is switched off while the component is disabled or the object inactive.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/recycled_blocks.h"
#include "platform/scene/component.h"

class b2Body;

namespace sk {

class Collider2D;
class PhysicsWorld;

enum class ForceMode2D { Force, Impulse };  // Force: N over the next step; Impulse: N·s at once

// Flags for Rigidbody2D::SetConstraints.
struct RigidbodyConstraints2D {
    enum : uint32_t {
        None = 0,
        FreezePositionX = 1,
        FreezePositionY = 2,
        FreezeRotation = 4,
        FreezePosition = FreezePositionX | FreezePositionY,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

struct Rigidbody2DDef {
    float mass = 0;              // kg; 0 lets the colliders' density decide
    float drag = 0;              // linear damping, 1/s
    float angularDrag = 0.05f;   // angular damping, 1/s
    float gravityScale = 1;
    bool isKinematic = false;    // moved only by velocity and moves, never by forces or contacts
    uint32_t constraints = RigidbodyConstraints2D::None;
    bool simulated = true;       // false takes the body out of the simulation
    bool continuous = false;     // sweeps against other bodies too (fast projectiles)
};

class Rigidbody2D final : public Component {
public:
    // The collider list has room for a few from the start: a pre-made projectile then gets its
    // body in the middle of a fight without an allocation.
    Rigidbody2D() { colliders_.reserve(kColliderRoom); }
    explicit Rigidbody2D(const Rigidbody2DDef& def) : def_(def) { colliders_.reserve(kColliderRoom); }
    ~Rigidbody2D() override;

    Vec2 velocity() const;                  // units/s
    void SetVelocity(Vec2 v);
    float angularVelocity() const;          // degrees/s
    void SetAngularVelocity(float degPerSec);
    float mass() const;                     // kg
    void SetMass(float kg);                 // overrides density, also for colliders added later; <= 0 returns to density
    float inertia() const;                  // kg·units² about the centre of mass
    Vec2 worldCenterOfMass() const;
    float drag() const { return def_.drag; }
    void SetDrag(float perSecond);
    float angularDrag() const { return def_.angularDrag; }
    void SetAngularDrag(float perSecond);
    float gravityScale() const { return def_.gravityScale; }
    void SetGravityScale(float scale);
    bool isKinematic() const { return def_.isKinematic; }
    void SetIsKinematic(bool on);
    uint32_t constraints() const { return def_.constraints; }
    void SetConstraints(uint32_t flags);    // RigidbodyConstraints2D; position freezes hold the current value
    bool simulated() const { return def_.simulated; }
    void SetSimulated(bool on);
    bool continuous() const { return def_.continuous; }
    void SetContinuous(bool on);

    Vec2 position() const;                  // world units, the object's origin
    void SetPosition(Vec2 p);               // teleports body and transform now
    float rotation() const;                 // world degrees, continuous
    void SetRotation(float degrees);        // teleports, to the equivalent angle nearest the current one

    // The body travels to the target during the next step through the velocity it is given,
    // colliding on the way; its previous velocity comes back after that step. A move beyond
    // what one step can travel (2 units) teleports instead; a turn takes the short way and
    // Box2D caps it at 90 degrees per step.
    void MovePosition(Vec2 target);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);            // at the centre of mass
    void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);  // in the body's axes
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);         // N·m (or N·m·s)
    Vec2 GetPointVelocity(Vec2 worldPoint) const;                                // units/s

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

private:
    friend class Collider2D;
    friend class Effector2D;
    friend class Joint2D;
    friend class PhysicsWorld;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    b2Body* EnsureBody();          // made on first need; null when not on an object
    void ReleaseBody(bool silent);
    void UpdateEnabled();
    void PushTransform();          // the transform's pose into the body
    void ApplyMass();              // after fixtures or flags change
    void TrackForce(Vec2 force, Vec2 atPoint, bool atCenter);
    bool HasBodyAbove() const;

    Rigidbody2DDef def_;
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    static constexpr size_t kColliderRoom = 4;
    // Recycled with their objects: a body made again each round (a map's crate) takes no memory.
    using ColliderList = std::vector<Collider2D*, RecycledAllocator<Collider2D*, recycled::Shelf::Objects>>;
    ColliderList colliders_;               // fixtures on this body
    size_t slot_ = 0;                      // index in the world's body list
    int depth_ = 0;                        // ancestors in the hierarchy
    bool underBody_ = false;               // an ancestor has a body: its moves shift this transform
    Vec2 lastPos_;                         // pose last written to or read from the transform
    uint64_t seenStamp_ = 0;               // the transform's stamp when that pose was last compared
    float lastRot_ = 0;
    Vec2 frozenPos_;                       // held by the position freezes
    // Tallies of this step's forces: a move has to cancel them to land on its target.
    Vec2 stepForce_;
    float stepTorque_ = 0;
    Vec2 moveTarget_;
    float moveRotTarget_ = 0;
    Vec2 savedVelocity_;
    float savedAngular_ = 0;
    unsigned long effectorStamp_ = 0;
    bool hasMove_ = false, hasMoveRot_ = false;
    bool movedLinear_ = false, movedAngular_ = false;  // velocity to restore after this step
};

}  // namespace sk
