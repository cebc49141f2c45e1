// The glow of a revived fighter ("effectRevive"): on "DoScript" it follows the given body and
// removes itself after 4 seconds.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class ReviveEffect final : public Component {
public:
    static constexpr float kLifetime = 4;  // seconds

    Ref<GameObject> target;            // the body followed

    void DoScript(GameObject* body);
    const MessageTable* messages() const override;  // "DoScript"

private:
    void LateUpdate() override;
};

}  // namespace sk::arena
