// Small presentation helpers of the menu and result screens.
#pragma once
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::shell {

// Reveals the stars of a result one by one: 4 s after it is enabled, star after star every
// `delay` seconds, `ea` of them.
class starFxController final : public Component {
public:
    std::vector<Ref<GameObject>> starFX;
    int ea = 0, currentEa = 0;
    float delay = 0.3f, currentDelay = 0;
    bool isEnd = false, ischeckStart = false;
    static Ref<starFxController> myStarFxController;

    void Reset();  // hides the first three stars and starts over (also the down-arrow key)

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    Routine Begin();
};

// Moves its object to the bottom-right corner of the main camera's view.
class Bottomleft final : public Component {
private:
    void Start() override;
};

// Hides its object 1.5 s after it is shown.
class Deactive final : public Component {
private:
    void OnEnable() override;
    Routine Off();
};

}  // namespace sk::shell
