// The growth power-up: the first left weapon or right fighter's part to reach it makes every
// body part under that object's parent 1.3 times as big, once; the power-up is then gone.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Transform;
}

namespace sk::duel {

class ColideResetJump final : public Component {
public:
    static constexpr float kGrowth = 1.3f;

    bool mutation = true;       // still to give
    Ref<GameObject> Stickman;   // the object that grew

    void OnTriggerEnter2D(Collider2D* other) override;
};

namespace maps {
// The power-up floating at `center` under `map`.
GameObject* BuildColideResetJump(Transform* map, Vec2 center);
}  // namespace maps

}  // namespace sk::duel
