// Components that move an object out of view or back after a while.
#pragma once
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::menu {

// Hides its object 999 units to the right on start and brings it back once `timer` (unscaled
// seconds) has run out, then removes itself: a close button that waits a moment.
class ExitButtonShow final : public Component {
public:
    float timer = 0;

private:
    void Start() override;
    void Update() override;
};

// Moves its object 9999 units up (out of view) on start.
class CheckRewardStat final : public Component {
private:
    void Start() override;
};

// `DoScript` with an object: spawns the template `prefabs` here as a child, then follows that
// object every frame, and goes 4 seconds after `DoScript`.
class InstantiatePrefab final : public Component {
public:
    std::string prefabs;
    void DoScript(GameObject* target);
    const MessageTable* messages() const override;

private:
    void Update() override;
    Ref<GameObject> follow_;
};

}  // namespace sk::menu
