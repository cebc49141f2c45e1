// The reward paid once per calendar day on entering the main menu (on "DailyReward", beside the
// GetResources that rolls and shows it). Its "b_receive2dailyRew" doubles it for a video.
#pragma once
#include "platform/scene/component.h"

namespace sk::menu {

class dailyReward final : public Component {
public:
    static constexpr const char* kObjectName = "DailyReward";

private:
    void Start() override;
};

}  // namespace sk::menu
