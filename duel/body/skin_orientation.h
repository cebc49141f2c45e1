// Facing: a fighter's sprite is mirrored toward where its arm last aimed.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class SpriteRenderer;
}

namespace sk::duel {

class PlayerDirection;

class SkinOrientation final : public Component {
public:
    Ref<PlayerDirection> dir;
    Ref<SpriteRenderer> skin;
    float orientation = 1;   // +1: the art faces right unmirrored
    Vec2 direction{1, 0};    // last non-zero aim

    void Face();

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
};

}  // namespace sk::duel
