#include "arena/body_point_fix.h"

#include "platform/physics/rigidbody.h"

namespace sk::arena {

void bodyPointFix::Start() { body_ = gameObject()->GetComponent<Rigidbody2D>(); }

void bodyPointFix::Update() {
    GameObject* point = pivot.get();
    if (!point) return;
    // Moving the transform teleports the limb's body, which makes Box2D re-file it; the hinge
    // already keeps it within a hair of the point, so only a real tear is put right here.
    const Vec2 at = point->transform().position();
    Rigidbody2D* body = body_.get();
    const Vec2 now = body ? body->position() : transform().position();
    if ((now - at).SqrLength() > kSlack * kSlack) transform().SetPosition(at);
}

}  // namespace sk::arena
