// A button's rewarded video: tapping asks the AdNetworkManager for one, and when it has been
// watched the first true flag, in the order below, decides what it pays.
#pragma once
#include "platform/scene/component.h"

namespace sk::shell {

class RewardedVideoAdCaller final : public Component {
public:
    static constexpr int kCoins = 500;

    bool isCoins = false;                 // +500 "coins"
    bool Double = false;                  // the battle payout once more ("GetResourcesPlayMode")
    bool isSpin = false;                  // a free turn of the spin wheel ("400.Ruletka")
    bool isweaponRewarded = false;        // the offered weapon ("rewardWeapon")
    bool isdailyreward = false;           // the daily reward ("DailyReward")
    bool isScrollreci = false;            // +1 "scrollUpgrade"

    void WatchRewardedVideo();            // button handler
    void VideoWatches();                  // pays the reward

    // The six flags of one button, as the reward of a video asked for through it.
    struct Reward {
        bool isCoins, Double, isSpin, isweaponRewarded, isdailyreward, isScrollreci;
    };
    static void Pay(const Reward& reward);

    const MessageTable* messages() const override;
};

}  // namespace sk::shell
