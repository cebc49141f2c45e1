// A flash: switched on it brightens to full and, unless it is a one-time fade-in, dims away
// again; a one-time fade-in lights up once when the round opens and stays lit.
#pragma once
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sk {
class Transform;
}

namespace sk::duel {

class transitionInScene final : public Component {
public:
    static constexpr float kTurn = 0.9f;

    float Transparent = 0;     // alpha of the sprite
    float SpeedTrans = 0.02f;  // alpha per step
    bool Transition = false;   // brightening
    bool OneTime = false;

private:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
};

namespace maps {
// A neon sign over the map: a glowing frame and bars that fade in once the round opens.
GameObject* BuildNeonSign(Transform* map, Vec2 center, Vec2 size, Color color);
}  // namespace maps

}  // namespace sk::duel
