// A block that holds until something touches it, then shrinks away to nothing in about five
// seconds and is gone for the round.
#pragma once
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sk {
class Transform;
}

namespace sk::duel {

class chutebloc final : public Component {
public:
    static constexpr float kFullScale = 5.48f, kShrink = 0.02f, kGone = 0.05f;

    float time = 0;   // the scale it shows; counts down once touched

    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void FixedUpdate() override;
    bool touched_ = false;
};

namespace maps {
// A vanishing block of `size` (world units, at full scale) centred at `center` under `map`.
GameObject* BuildChutebloc(Transform* map, Vec2 center, Vec2 size, Color color);
}  // namespace maps

}  // namespace sk::duel
