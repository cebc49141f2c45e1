// The ten-day reward calendar (on "WeekReward"): once per visit day it advances one day and
// offers that day's reward; days 5 and 10 hold a weapon chest, the others a daily-reward panel.
// It shows the medium-rectangle banner beside it while it is up.
#pragma once
#include <string>

#include "platform/scene/component.h"

namespace sk::menu {

class weeklyReward final : public Component {
public:
    static constexpr const char* kObjectName = "WeekReward";
    static constexpr int kDays = 10;

    std::string dailyReward = "dayReward";   // template of the day's reward panel (with a GetResources)
    std::string ChestOpen = "ChestOpen";     // chest template
    int day = 0;                             // calendar day shown, 1..10

    void GetRewards();
    void ColorPlaneDay();

    const MessageTable* messages() const override;

private:
    void Start() override;
    void Update() override;
};

}  // namespace sk::menu
