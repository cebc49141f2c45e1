// Balance of a torso segment: every physics step it is turned back toward upright at a speed
// proportional to sin(angle / 2), unless a hit has stunned it.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Rigidbody2D;
}

namespace sk::duel {

class Equilibre final : public Component {
public:
    Ref<Rigidbody2D> rb2D;
    float revSpeed = 50;   // degrees per second applied this step
    float stun = 0;        // balance is off while it is at least 1
    float rot = 0;         // z of the segment's rotation quaternion, last step

    // Degrees per second that turn a segment at `degrees` back to upright.
    static float BalanceSpeed(float degrees);

private:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace sk::duel
