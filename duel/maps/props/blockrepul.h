// A bumper: whatever strikes it is thrown back, and it flashes green, fading back step by step.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class SpriteRenderer;
class Transform;
}  // namespace sk

namespace sk::duel {

class blockrepul final : public Component {
public:
    static constexpr float kFade = 0.05f, kRest = 0.1f;

    Ref<SpriteRenderer> Bloc;     // the face that flashes
    float colorIntensity = 0;     // green of the face

    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void FixedUpdate() override;
    void Show();
};

namespace maps {
// A round bumper of diameter `d` centred at `center` under `map`.
GameObject* BuildBlockrepul(Transform* map, Vec2 center, float d);
}  // namespace maps

}  // namespace sk::duel
