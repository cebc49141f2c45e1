// A floating number (damage or healing): grows to 1.1 x its size, settles back, then fades out
// and removes its object. Disabled on templates; enabling it on a copy starts it.
#pragma once
#include "platform/scene/component.h"

namespace sk::arena {

class dmgTextEffect final : public Component {
public:
    float timer = 0;
    float speed = 0;                   // scale units per second
    float start_x = 0;                 // x scale at start
    int step = 0;                      // 0 growing, 1 settling
    float timer2 = 1;                  // alpha

private:
    void Start() override;
    void Update() override;
};

}  // namespace sk::arena
