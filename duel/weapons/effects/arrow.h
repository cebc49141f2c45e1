// A bow's arrow: it turns along its flight until it touches something; then it sticks (its
// rotation frozen) for 7 steps and bursts, showing its impact effect where it is. A second touch
// while stuck does not restart the count.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Rigidbody2D;
}

namespace sk::duel {

class arrow final : public Component {
public:
    static constexpr int kStickSteps = 8;   // the count set on a touch; it bursts when it reaches 1

    Ref<Rigidbody2D> rb;
    float angleRot = 90;                    // the sprite's angle offset: the arrow points along its up axis
    bool HasTouch = false;
    int TimeDestroy = 0;
    bool DestroyOnHit = false;
    Ref<GameObject> shootExplosion;         // impact effect

    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace sk::duel
