// On the pickaxe's piston: each time it is switched on it punches out along its own -y at
// `speed` for `outSteps`, holds for `holdSteps`, then draws back at half speed for twice as long.
// It is moved by its velocity (a kinematic body), so its hit pushes as hard as it punches.
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class PistonPush final : public Component {
public:
    float speed = 30;
    int outSteps = 6, holdSteps = 12;
    int time = 0;

private:
    void OnEnable() override { time = 0; }
    void FixedUpdate() override;
};

}  // namespace sk::duel
