// Pushes bodies away from the effector's collider (or pulls them with a negative magnitude),
// the force falling with distance as `forceMode` says.
#pragma once
#include "platform/physics/effector.h"

namespace sk {

enum class EffectorForceMode2D {
    Constant,        // the magnitude at any distance
    InverseLinear,   // magnitude / (distance × distanceScale)
    InverseSquared,  // magnitude / (distance × distanceScale)²
};

class PointEffector2D final : public Effector2D {
public:
    float distanceScale = 1;    // scales distances for the falling modes; they never go below 0.1
    EffectorForceMode2D forceMode = EffectorForceMode2D::Constant;

private:
    void Push(Rigidbody2D& body, const Collider2D& source, float magnitude) override;
};

}  // namespace sk
