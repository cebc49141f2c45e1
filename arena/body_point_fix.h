// Pins a ragdoll limb to a point on its body every frame; removing it lets the limb fall free.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class bodyPointFix final : public Component {
public:
    Ref<GameObject> pivot;             // the point the limb is pinned to

private:
    void Update() override;
};

}  // namespace sk::arena
