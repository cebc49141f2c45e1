// A far layer of scenery that drifts against the camera's moves; it may take the sky's top
// colour, so that it melts into the sky of whichever map it stands on.
#pragma once
#include <memory>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class LineRenderer;
class Sprite;
class Transform;
}  // namespace sk

namespace sk::duel {

class Parralax final : public Component {
public:
    static constexpr float kColourDelay = 0.04f;   // seconds after start

    Ref<GameObject> Camera;            // "Main Camera" when unset
    Ref<LineRenderer> Background;      // the sky gradient, "SwordCharge" when unset
    Vec2 ActualCamPos, PastCamPos;
    float Speed = 10;
    bool AdaptColor = false;

    void AdaptToSky();

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
    void FixedUpdate() override;
};

namespace maps {
// A range of peaks across `width` with its foot at `foot`, drawn far behind under `map`; with
// `adaptColor` it takes the sky's top colour (`color` keeps only its alpha).
GameObject* BuildParralax(Transform* map, Vec2 foot, float width, float height, int peaks, float speed, Color color,
                          bool adaptColor, int order);
}  // namespace maps

}  // namespace sk::duel
