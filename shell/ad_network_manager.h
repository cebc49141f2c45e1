// The game's policy over the advertising network (class-wide `_instance`, on a persistent
// object with AppOpen_Code and BigBanner): the standard banner, the interstitial and the
// rewarded video, loaded once the network is ready and reloaded after every close. Every
// operation except giveReward returns at once while "AdsStop" is 1; every network error is
// caught and ignored.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/services/ad_types.h"

namespace sk {
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace sk

namespace sk::shell {

class AppOpen_Code;
class BigBanner;

class AdNetworkManager final : public Component {
public:
    static inline Ref<AdNetworkManager> _instance;
    // The live advertisement of each format, or null until one has loaded.
    static inline std::shared_ptr<BannerView> bannerView;
    static inline std::shared_ptr<InterstitialAd> interstitial;
    static inline std::shared_ptr<RewardedAd> rewardedAd;

    bool isTestIdOn = true;               // the network's test units, or the production ones
    std::string test_bannerID, test_interstitialID, test_rewardID;
    std::string bannerID, interstitialID, rewardID;
    AdPosition adPosition = AdPosition::Bottom;  // of the standard banner
    // The game has just shown a full-screen advertisement: the next focus gain shows no app-open one.
    bool isPausedDuetoAd = false;
    Ref<AppOpen_Code> _appOpen;
    Ref<BigBanner> _bigBan;
    std::function<void()> _rewarded;      // pays the reward of the rewarded video being watched
    bool isreward = false;                // a reward was earned

    AdNetworkManager();                   // all six unit ids are the network's test ids

    void RequestBanner();
    void bannerShow();
    void bannerHide();
    void BannerTop();
    void BannerBottom();
    void DestroyBanner();

    void RequestInterstitial();
    void ShowInterstialAd();

    void RequesRewardAd();
    void ShowRewardAd();
    bool HasRewardedAvaiable();
    void DelayRequest();
    void giveReward();

    static bool AdsStopped();             // "AdsStop" is 1

    const MessageTable* messages() const override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnInitialized();
    void EarnedReward();
    Routine AfterRealSeconds(float seconds, void (AdNetworkManager::*call)());
};

}  // namespace sk::shell
