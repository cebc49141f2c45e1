// The fade between duel scenes: a full-screen black sprite that turns opaque once enabled.
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class TransitionScene final : public Component {
public:
    bool Transition = false;
    float Transparent = 0;     // the sprite's alpha
    float SpeedTrans = 0.05f;  // alpha added per physics step

private:
    void OnEnable() override { Transition = true; }
    void FixedUpdate() override;
};

}  // namespace sk::duel
