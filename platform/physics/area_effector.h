// Pushes bodies inside the effector's collider in one direction.
#pragma once
#include "platform/physics/effector.h"

namespace sk {

class AreaEffector2D final : public Effector2D {
public:
    float forceAngle = 0;        // degrees, counter-clockwise from +x
    bool useGlobalAngle = false; // false: the angle turns with the effector's object

private:
    void Push(Rigidbody2D& body, const Collider2D& source, float magnitude) override;
};

}  // namespace sk
