// The battle's notice that multiplayer is now open: it appears at once, stays 2.5 seconds and
// then sinks out of view.
#pragma once
#include "platform/scene/component.h"

namespace sk::arena {

class textOnlineUnlocked final : public Component {
public:
    static constexpr float kShowSeconds = 2.5f;
    static constexpr float kSinkSpeed = 1.5f;  // units per second
    float timer = 0;

private:
    void Start() override;
    void Update() override;
};

}  // namespace sk::arena
