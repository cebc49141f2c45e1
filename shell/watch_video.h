// A rewarded-video offer check: raises the class-wide `ischeckWatchvedio` when a video can be
// watched now.
#pragma once
#include "platform/scene/component.h"

namespace sk::shell {

class WatchVideo final : public Component {
public:
    static inline bool ischeckWatchvedio = false;

    void CallRewardedAd();

    const MessageTable* messages() const override;
};

}  // namespace sk::shell
