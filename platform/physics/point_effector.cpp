#include "platform/physics/point_effector.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace sk {

void PointEffector2D::Push(Rigidbody2D& body, const Collider2D& source, float magnitude) {
    Vec2 d = body.worldCenterOfMass() - source.bounds().center;
    float dist = d.Length();
    if (dist < 1e-6f) return;  // no direction to push in
    // The floor keeps the falling modes finite for a body at the very centre.
    float scaled = std::max(dist * distanceScale, 0.1f);
    switch (forceMode) {
        case EffectorForceMode2D::Constant: break;
        case EffectorForceMode2D::InverseLinear: magnitude /= scaled; break;
        case EffectorForceMode2D::InverseSquared: magnitude /= scaled * scaled; break;
    }
    body.AddForce(d * (magnitude / dist));
}

}  // namespace sk
