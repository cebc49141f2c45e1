// A shimmer whose width breathes slowly at random: it widens by tiny random steps until past
// 0.06 of its drawn width, then narrows until below 0.02, and again.
#pragma once
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sk {
class Transform;
}

namespace sk::duel {

class waveModulation final : public Component {
public:
    static constexpr float kStep = 0.0001f, kWidest = 0.06f, kNarrowest = 0.02f;

    float Mod = 0;       // the x scale
    bool Grow = true;

private:
    void Start() override;
    void FixedUpdate() override;
};

namespace maps {
// A band `width` wide (at scale 0.04) and `height` tall at `center` under `map`, drawn in front.
GameObject* BuildWaveModulation(Transform* map, Vec2 center, float width, float height, Color color);
}  // namespace maps

}  // namespace sk::duel
