// Pins a ragdoll limb to a point on its body; removing it lets the limb fall free. The limb's
// hinge holds it at that point through the physics; the pin only puts it back when it has been
// torn away further than the joint can be trusted to mend within a step or two.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk {
class Rigidbody2D;
}

namespace sk::arena {

class bodyPointFix final : public Component {
public:
    // Units: a limb this close to its point is left to its hinge (a fraction of a pixel on screen).
    static constexpr float kSlack = 0.02f;

    Ref<GameObject> pivot;             // the point the limb is pinned to

private:
    void Start() override;
    void Update() override;
    Ref<Rigidbody2D> body_;            // the limb's own body: where the physics last put it
};

}  // namespace sk::arena
