// The base of the effectors: each step they push the bodies whose colliders overlap a collider
// marked `usedByEffector` on the same object (usually a trigger). Fields are read every step,
// so game code sets them directly. Forces act at each body's centre of mass, once per body, on
// the overlaps found by the last step.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/physics2d.h"
#include "platform/scene/component.h"

namespace sk {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;

class Effector2D : public Component {
public:
    ~Effector2D() override;

    uint32_t colliderMask = Physics2D::AllLayers;  // layers of the colliders that are pushed
    float forceMagnitude = 0;   // N
    float forceVariation = 0;   // each push adds a random amount in [-variation, variation]
    float drag = 0;             // linear damping of the bodies inside, 1/s
    float angularDrag = 0;      // angular damping, 1/s

protected:
    Effector2D() = default;
    // Pushes one body with `magnitude` newtons; `source` is the collider it overlaps.
    virtual void Push(Rigidbody2D& body, const Collider2D& source, float magnitude) = 0;

private:
    friend class PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;
    void Apply(PhysicsWorld& w, float dt);

    PhysicsWorld* world_ = nullptr;
    std::vector<Collider2D*> sources_;   // this object's colliders with usedByEffector
    unsigned generation_ = ~0u;
    bool warned_ = false;
};

}  // namespace sk
