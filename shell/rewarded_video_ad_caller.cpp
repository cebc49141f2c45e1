#include "shell/rewarded_video_ad_caller.h"

#include "platform/scene/game_object.h"
#include "profile/currency.h"
#include "profile/currency.h"
#include "profile/player_profile.h"
#include "shell/ad_network_manager.h"

namespace sk::shell {
namespace {

// The reward components these reach are found by object name and answer by message name, so a
// screen that is not in the scene simply gets nothing.
void Send(const char* objectName, const char* method) {
    if (GameObject* obj = GameObject::Find(objectName)) obj->SendMessage(method);
}
void DestroyNamed(const char* objectName) {
    if (GameObject* obj = GameObject::Find(objectName)) Object::Destroy(obj);
}
}  // namespace

const MessageTable* RewardedVideoAdCaller::messages() const {
    static const MessageTable table{
        {"WatchRewardedVideo", &RewardedVideoAdCaller::WatchRewardedVideo},
        {"VideoWatches", &RewardedVideoAdCaller::VideoWatches},
    };
    return &table;
}

void RewardedVideoAdCaller::WatchRewardedVideo() {
    AdNetworkManager* manager = AdNetworkManager::_instance.get();
    if (!manager) return;
    // The reward is what the button asked for, even when a screen closes the button with the
    // request (the battle's scroll chest goes away as its video starts).
    const Reward reward{isCoins, Double, isSpin, isweaponRewarded, isdailyreward, isScrollreci};
    manager->_rewarded = [reward] { Pay(reward); };
    manager->ShowRewardAd();
}

void RewardedVideoAdCaller::VideoWatches() {
    Pay({isCoins, Double, isSpin, isweaponRewarded, isdailyreward, isScrollreci});
}

void RewardedVideoAdCaller::Pay(const Reward& r) {
    const auto& [isCoins, Double, isSpin, isweaponRewarded, isdailyreward, isScrollreci] = r;
    if (isCoins) {
        AddToIntKey("coins", kCoins);
    } else if (Double) {
        Send("GetResourcesPlayMode", "SetResource");
        Send("GetResourcesPlayMode", "SetResource");
        DestroyNamed("b_receive2");
    } else if (isSpin) {
        Send("400.Ruletka", "DoSpin");
    } else if (isweaponRewarded) {
        Send("rewardWeapon", "CreateWeapon");
    } else if (isdailyreward) {
        if (GameObject* daily = GameObject::Find("DailyReward")) {
            daily->SendMessage("SetResource");
            Object::Destroy(daily);
        }
        SetGoldGem(0, 0);
    } else if (isScrollreci) {
        AddToIntKey("scrollUpgrade", 1);
    }
}

}  // namespace sk::shell
