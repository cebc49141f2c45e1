// The lock of the multiplayer entry: grey and unpressable until the story passes level 10.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::menu {

class unlockOnline final : public Component {
public:
    static constexpr int kUnlockedAbove = 10;  // "StoryLevel" above this opens multiplayer
    Ref<GameObject> texts;                     // the lock caption

private:
    void Start() override;
};

}  // namespace sk::menu
