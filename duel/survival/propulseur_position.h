// A jump pad of the survival course. For its first 200 steps a pad that finds itself inside the
// ground, a stair or a bouncing solid climbs out of it, half a unit a step along its own up
// (its pushing face, local +x: the course turns every pad a quarter turn to stand it up).
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class PropulseurPosition final : public Component {
public:
    static constexpr int kClimbSteps = 200;
    static constexpr float kClimb = 0.5f;
    int time = kClimbSteps;
    float reach = 0.6f;   // how far around its centre the pad looks for what it is stuck in

    // Whether the pad overlaps a solid tagged "sol" or "rebond" other than itself.
    bool Buried() const;

private:
    void Start() override { time = kClimbSteps; }
    void FixedUpdate() override;
};

}  // namespace sk::duel
