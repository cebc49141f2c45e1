// A spinner: it holds still while the round opens, then turns at a steady rate, one way or the
// other as drawn when it starts.
#pragma once
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sk {
class Transform;
}

namespace sk::duel {

class roundGo final : public Component {
public:
    static constexpr int kWait = 150;   // physics steps before it turns

    float turnSpeed = 1;   // degrees per step
    int time = 0;          // steps waited
    int sens = 0;          // the draw that picks the direction

private:
    void Start() override;
    void FixedUpdate() override;
};

namespace maps {
// A spinning cross of `arms` blades, each `length` long, about a hub at `center` under `map`.
GameObject* BuildRoundGo(Transform* map, Vec2 center, int arms, float length, float turnSpeed, Color color);
}  // namespace maps

}  // namespace sk::duel
