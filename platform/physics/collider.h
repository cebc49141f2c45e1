// The base of the 2D colliders: a shape that becomes a fixture on the body of the nearest
// Rigidbody2D up the hierarchy, or on a static body of its own when there is none. The shape
// follows the object's scale and, for static or child colliders, its pose. Attaching waits for
// the next step or query, so the order in which a tree's components are made does not matter.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/bounds.h"
#include "platform/scene/component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace sk {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }        // a sensor: overlaps are told, nothing is pushed
    void SetIsTrigger(bool on);
    float density() const { return density_; }          // kg/units²; triggers weigh nothing
    void SetDensity(float d);
    float friction() const { return friction_; }        // 0.. (0.4 by default)
    void SetFriction(float f);
    float bounciness() const { return bounciness_; }    // restitution, 0..1
    void SetBounciness(float b);
    bool usedByEffector() const { return usedByEffector_; }  // feeds the effector on this object
    void SetUsedByEffector(bool on);
    Vec2 offset() const { return offset_; }             // centre in the object's local units
    void SetOffset(Vec2 local);

    Bounds2D bounds() const;                 // world box around the shape; empty at the origin when not attached
    bool OverlapPoint(Vec2 worldPoint) const;
    Rigidbody2D* attachedRigidbody() const;  // null when static

protected:
    struct Material {
        Vec2 offset;
        bool isTrigger;
        float density, friction, bounciness;
        bool usedByEffector;
    };
    explicit Collider2D(const Material& m);

    // Writes the shape into `shape` (a circle when isCircle(), else a polygon) in its body's
    // frame: `origin` and `angle` (degrees) place the object's local origin, `scale` is the
    // object's world scale.
    virtual bool isCircle() const = 0;
    virtual void WriteShape(b2Shape& shape, Vec2 origin, float angle, Vec2 scale) const = 0;
    // The shape's centre in its body's frame.
    Vec2 ShapeCenter(Vec2 origin, float angle, Vec2 scale) const {
        return origin + Vec2::Rotate(Vec2::Scale(offset_, scale), angle);
    }
    void RefreshShape();  // after a size change

private:
    friend class Effector2D;
    friend class Physics2D;
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    void OnEnable() override;
    void OnDisable() override;

    void Attach(PhysicsWorld& w);
    void Detach(bool silent);
    void Rebuild();             // a new fixture: for changes Box2D cannot make in place
    void LostFixture();         // its body went away under it
    bool CheckPlacement();      // per step: layer, scale and pose; true when the shape changed
    void Placement(Vec2& origin, float& angle, Vec2& scale) const;
    void ResolveIfPending() const;
    void ResetContactMaterial();

    Vec2 offset_;
    bool isTrigger_;
    float density_, friction_, bounciness_;
    bool usedByEffector_;

    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* staticBody_ = nullptr;          // own static body when no Rigidbody2D is above
    Rigidbody2D* rb_ = nullptr;
    std::vector<Collider2D*> effectorTouches_;  // colliders overlapping this one, kept when usedByEffector
    size_t slot_ = 0;                       // index in the world's collider list
    int layer_ = 0;                         // the object's layer as the contact filter knows it
    Vec2 builtScale_;                       // what the shape was built from
    uint64_t seenStamp_ = 0;                // the transform's stamp when its placement was last checked
    Vec2 builtPos_;                         // static: world pose; child of a body: pose relative to it
    float builtRot_ = 0;
    bool onBodyObject_ = false;             // on the same object as its Rigidbody2D
    bool queued_ = false;
};

}  // namespace sk
