// The trailing bar of the hero's health display: its scale eases toward the main bar's.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class lerpVector3 final : public Component {
public:
    Ref<GameObject> mainHpBar;         // the bar it trails

private:
    void Update() override;
};

}  // namespace sk::arena
