// The health bar floating over a fighter: detaches from the body on start, follows it, and
// hands its fill to the fighter root ("SetHpBar"); opponents' scale marks turn red.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class hpBar final : public Component {
public:
    static constexpr const char* kScaleMarkName = "levelbar_shkala";

    Ref<GameObject> hpbar;             // the fill, whose x scale is the health fraction
    Ref<GameObject> parnt;             // the body it follows

private:
    void Start() override;
    void Update() override;
};

}  // namespace sk::arena
