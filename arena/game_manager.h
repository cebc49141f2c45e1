// The persistent play-time counter: total play seconds in "bigTimer", saved every 10 seconds.
#pragma once
#include "platform/scene/component.h"

namespace sk::arena {

class GameManager final : public Component {
public:
    static constexpr const char* kObjectName = "GameManager";

    float bigGameTimer = 0;      // seconds played, counted in unscaled time
    float bigGameTimerTemp = 0;  // value at the last save

    // Places the counter once per run (it survives scene loads); later calls find it.
    static GameManager* Ensure();

private:
    void Start() override;
    void Update() override;
};

}  // namespace sk::arena
