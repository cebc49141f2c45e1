/*
 * Loads, shows and replaces the banner, interstitial and rewarded advertisements. Start
 * initialises the network, and its callback makes the first requests; closing an interstitial or
 * rewarded advertisement then requests the next. The request and show methods do nothing while
 * AdsStopped is true, and calls into the network run inside AdSafe, so a thrown error ends that
 * step alone. Callbacks may arrive after the call that set them up, so those that use the
 * component hold a Ref and test it first.
 */
#include "shell/ad_network_manager.h"

#include "platform/scene/game_object.h"
#include "platform/services/ad_network.h"
#include "platform/services/banner_view.h"
#include "platform/services/interstitial_ad.h"
#include "platform/services/rewarded_ad.h"
#include "profile/player_profile.h"
#include "shell/ad_guard.h"
#include "shell/analytics_events.h"
#include "shell/app_open_code.h"
#include "shell/big_banner.h"

namespace sk::shell {

const MessageTable* AdNetworkManager::messages() const {
    // Static because the caller receives a pointer to it, which has to stay valid after the
    // return.
    static const MessageTable table{
        {"RequestBanner", &AdNetworkManager::RequestBanner},
        {"bannerShow", &AdNetworkManager::bannerShow},
        {"bannerHide", &AdNetworkManager::bannerHide},
        {"BannerTop", &AdNetworkManager::BannerTop},
        {"BannerBottom", &AdNetworkManager::BannerBottom},
        {"DestroyBanner", &AdNetworkManager::DestroyBanner},
        {"RequestInterstitial", &AdNetworkManager::RequestInterstitial},
        {"ShowInterstialAd", &AdNetworkManager::ShowInterstialAd},
        {"RequesRewardAd", &AdNetworkManager::RequesRewardAd},
        {"ShowRewardAd", &AdNetworkManager::ShowRewardAd},
        {"DelayRequest", &AdNetworkManager::DelayRequest},
        {"giveReward", &AdNetworkManager::giveReward},
    };
    return &table;
}

// Both sets of ids start as the network's test ids, so isTestIdOn changes nothing until the second
// set is given other values.
AdNetworkManager::AdNetworkManager()
    : test_bannerID(AdNetwork::kTestBannerId),
      test_interstitialID(AdNetwork::kTestInterstitialId),
      test_rewardID(AdNetwork::kTestRewardedId),
      bannerID(AdNetwork::kTestBannerId),
      interstitialID(AdNetwork::kTestInterstitialId),
      rewardID(AdNetwork::kTestRewardedId) {}

bool AdNetworkManager::AdsStopped() { return PlayerProfile::GetInt("AdsStop") == 1; }

void AdNetworkManager::Awake() {
    // The first component to wake becomes the shared instance; a later one leaves it alone.
    if (!_instance) _instance = this;
    _appOpen = gameObject()->GetComponent<AppOpen_Code>();
    _bigBan = gameObject()->GetComponent<BigBanner>();
}

void AdNetworkManager::OnDestroy() {
    // A duplicate that never became the instance must not release advertisements the registered
    // one still uses.
    if (_instance.get() != this) return;
    _instance.reset();
    // The advertisements belong to this run's network; a later run starts with none.
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
}

void AdNetworkManager::Start() {
    if (AdsStopped()) return;
    Ref<AdNetworkManager> self = this;
    AdSafe("initialise", [&] {
        AdNetwork& network = AdNetwork::Current();
        network.SetPauseAppDuringFullScreenAds(true);
        network.Initialize([self] {
            if (self) self->OnInitialized();
        });
    });
}

void AdNetworkManager::OnInitialized() {
    RequestBanner();
    RequestInterstitial();
    if (_appOpen) _appOpen->LoadOpenApp();
    if (_bigBan) _bigBan->RequestBanner();
    RequesRewardAd();
}

// ---- standard banner ---------------------------------------------------------------------

void AdNetworkManager::RequestBanner() {
    if (AdsStopped()) return;
    Ref<AdNetworkManager> self = this;
    AdSafe("RequestBanner", [&] {
        if (bannerView) {
            // Moving the pointer out empties bannerView before Destroy runs. If Destroy or Create
            // then throws, no destroyed banner is left behind for later calls to use.
            std::shared_ptr<BannerView> old = std::move(bannerView);
            old->Destroy();
        }
        bannerView = BannerView::Create(isTestIdOn ? test_bannerID : bannerID, AdSize::Banner, adPosition);
        bannerView->onLoadFailed = [self](const AdError&) {
            if (self) self->bannerHide();
        };
        bannerView->onPaid = [](const AdValue& v) { events::AdPaid(AdFormat::Banner, v); };
        // The handlers are set before loading starts, so a failure reported during LoadAd itself
        // still reaches bannerHide.
        bannerView->LoadAd(AdRequest{});
    });
    // bannerShow would request again when there is no banner: without one, stop here.
    if (bannerView) bannerShow();
}

void AdNetworkManager::bannerShow() {
    if (AdsStopped()) return;
    if (!bannerView) {
        // RequestBanner calls bannerShow again once a banner exists, so returning here avoids
        // showing it twice. The two cannot call each other endlessly, because RequestBanner stops
        // when creation failed.
        RequestBanner();
        return;
    }
    AdSafe("bannerShow", [] { bannerView->Show(); });
}

void AdNetworkManager::bannerHide() {
    if (AdsStopped() || !bannerView) return;
    AdSafe("bannerHide", [] { bannerView->Hide(); });
}

void AdNetworkManager::BannerTop() {
    if (AdsStopped() || !bannerView) return;
    AdSafe("BannerTop", [] { bannerView->SetPosition(AdPosition::Top); });
}

void AdNetworkManager::BannerBottom() {
    if (AdsStopped() || !bannerView) return;
    AdSafe("BannerBottom", [] { bannerView->SetPosition(AdPosition::Bottom); });
}

void AdNetworkManager::DestroyBanner() {
    if (AdsStopped() || !bannerView) return;
    // Forgotten as well as destroyed, so that a later bannerShow requests a fresh one.
    std::shared_ptr<BannerView> old = std::move(bannerView);
    AdSafe("DestroyBanner", [&] { old->Destroy(); });
}

// ---- interstitial ------------------------------------------------------------------------

void AdNetworkManager::RequestInterstitial() {
    if (AdsStopped()) return;
    Ref<AdNetworkManager> self = this;
    AdSafe("RequestInterstitial", [&] {
        if (interstitial) {
            std::shared_ptr<InterstitialAd> old = std::move(interstitial);
            old->Destroy();
        }
        // The result arrives through the callback. Until then `interstitial` is empty and
        // ShowInterstialAd does nothing.
        InterstitialAd::Load(isTestIdOn ? test_interstitialID : interstitialID, AdRequest{},
                             [self](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
            if (error || !ad) return;  // not retried: the next request tries again
            interstitial = ad;
            ad->onPaid = [](const AdValue& v) { events::AdPaid(AdFormat::Interstitial, v); };
            // Closing starts the next load, and that request first destroys the advertisement just
            // closed.
            ad->onClosed = [self] {
                if (self) self->RequestInterstitial();
            };
        });
    });
}

void AdNetworkManager::ShowInterstialAd() {
    if (AdsStopped() || !interstitial) return;
    // The pause flag is set only when Show returned without throwing, so a failed show does not
    // mark the game as paused by an advertisement.
    if (AdSafe("ShowInterstialAd", [] { interstitial->Show(); })) isPausedDuetoAd = true;
}

// ---- rewarded video ----------------------------------------------------------------------

void AdNetworkManager::RequesRewardAd() {
    if (AdsStopped()) return;
    Ref<AdNetworkManager> self = this;
    AdSafe("RequesRewardAd", [&] {
        if (rewardedAd) {
            std::shared_ptr<RewardedAd> old = std::move(rewardedAd);
            old->Destroy();
        }
        RewardedAd::Load(isTestIdOn ? test_rewardID : rewardID, AdRequest{},
                         [self](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
            if (error || !ad) return;
            rewardedAd = ad;
            ad->onPaid = [](const AdValue& v) { events::AdPaid(AdFormat::Rewarded, v); };
            ad->onClosed = [self] {
                if (self) self->DelayRequest();
            };
        });
    });
}

void AdNetworkManager::ShowRewardAd() {
    if (AdsStopped()) return;
    bool ready = false;
    // An error from CanShowAd leaves `ready` false, so it is handled like a missing advertisement:
    // a new one is requested and nothing is shown this time.
    AdSafe("ShowRewardAd", [&] { ready = rewardedAd && rewardedAd->CanShowAd(); });
    if (!ready) {
        RequesRewardAd();
        return;
    }
    Ref<AdNetworkManager> self = this;
    bool shown = AdSafe("ShowRewardAd", [&] {
        rewardedAd->Show([self](const AdReward&) {
            if (self) self->EarnedReward();
        });
    });
    if (shown) isPausedDuetoAd = true;
}

void AdNetworkManager::EarnedReward() {
    isreward = true;
    // Real time: the screens that offer rewards often freeze play (time scale 0), and a
    // game-time delay would hold the reward until play resumed, or for ever.
    StartRoutine(AfterRealSeconds(0.2f, &AdNetworkManager::giveReward));
    // The shorter delay ends first: the next advertisement is requested after about 0.1 seconds
    // and the reward is paid after about 0.2.
    StartRoutine(AfterRealSeconds(0.1f, &AdNetworkManager::DelayRequest));
}

// The parameters are taken by value, so the coroutine keeps its own copies while it waits;
// references could outlive what they refer to.
Routine AdNetworkManager::AfterRealSeconds(float seconds, void (AdNetworkManager::*call)()) {
    co_await WaitRealSeconds(seconds);
    (this->*call)();
}

void AdNetworkManager::giveReward() {
    if (_rewarded) {
        // The copy keeps the running callable alive if it assigns a new one to _rewarded. The
        // callable is not cleared afterwards, so the next reward pays through it again unless it
        // is replaced.
        auto pay = _rewarded;  // paying may install another
        pay();
    }
}

// Has no delay of its own: EarnedReward supplies one through AfterRealSeconds, while the closed
// callback calls it directly.
void AdNetworkManager::DelayRequest() {
    if (AdsStopped()) return;
    RequesRewardAd();
}

bool AdNetworkManager::HasRewardedAvaiable() {
    if (AdsStopped()) return false;
    bool ready = false;
    AdSafe("HasRewardedAvaiable", [&] { ready = rewardedAd && rewardedAd->CanShowAd(); });
    // Asking has a side effect: each call that finds nothing ready starts another request, which
    // matters to code that polls this.
    if (!ready) RequesRewardAd();
    return ready;
}

}  // namespace sk::shell
