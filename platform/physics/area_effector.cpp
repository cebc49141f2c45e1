/*
 * Pushes a body along the effector's angle: 90 on an object turned by 90 pushes toward -x unless
 * the angle is global.
 */
#include "platform/physics/area_effector.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace sk {

void AreaEffector2D::Push(Rigidbody2D& body, const Collider2D&, float magnitude) {
    float angle = useGlobalAngle ? forceAngle : forceAngle + transform().rotation();
    body.AddForce(Vec2::Rotate({1, 0}, angle) * magnitude);
}

}  // namespace sk
