/*
 * Carries one app-open advertisement at a time from loading to showing. The network's foreground
 * signal leads to a show attempt, and the advertisement's own callbacks keep the state that
 * attempt checks. Those callbacks can arrive after the component is gone, so they hold a Ref and
 * test it before touching any member.
 */
#include "shell/app_open_code.h"

#include "platform/services/ad_network.h"
#include "platform/services/app_open_ad.h"
#include "platform/services/clock.h"
#include "profile/player_profile.h"
#include "shell/ad_guard.h"
#include "shell/ad_network_manager.h"
#include "shell/analytics_events.h"

namespace sk::shell {

AppOpen_Code::AppOpen_Code() : AppOpenId(AdNetwork::kTestAppOpenId) {}

void AppOpen_Code::OnEnable() {
    Ref<AppOpen_Code> self = this;
    AdSafe("app state listener", [&] {
        listener_ = AdNetwork::Current().AddAppStateListener([self](bool foreground) {
            if (self) self->OnAppStateChanged(foreground);
        });
    });
}

void AppOpen_Code::OnDisable() {
    // 0 stands for no registered listener, so a disable without a successful enable has nothing to
    // remove.
    if (!listener_) return;
    AdSafe("app state listener", [&] { AdNetwork::Current().RemoveAppStateListener(listener_); });
    listener_ = 0;
}

void AppOpen_Code::OnDestroy() { appOpenAd.reset(); }

void AppOpen_Code::OnAppStateChanged(bool foreground) {
    if (foreground && !APPopendelay) ShowAppOpenAdIfAvailable();
}

void AppOpen_Code::LoadOpenApp() {
    if (PlayerProfile::GetInt("NoAds") == 1) return;
    Ref<AppOpen_Code> self = this;
    AdSafe("LoadOpenApp", [&] {
        if (appOpenAd) {
            // Moving the pointer out empties the member before Destroy runs, so a failure there
            // cannot leave the old advertisement held.
            std::shared_ptr<AppOpenAd> old = std::move(appOpenAd);
            old->Destroy();
        }
        AppOpenAd::Load(AppOpenId, screenOrientation, AdRequest{},
                        [self](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
            // A failed load leaves no advertisement held, and nothing in this callback tries
            // again.
            if (!self || error || !ad) return;
            AppOpen_Code* me = self.get();
            me->appOpenAd = ad;
            // Loaded at second 1000, it expires at 15400 (4 * 3600 = 14400 later); the show test
            // uses >=, so second 15400 itself is already too late.
            me->_expireTime = Clock::UnixNow() + me->TIMEOUT;
            ad->onOpened = [self] {
                if (self) self->isShowingAd = true;
            };
            ad->onClosed = [self] {
                if (!self) return;
                self->isShowingAd = false;
                self->appOpenAd.reset();
                self->LoadOpenApp();
            };
            ad->onFailedToShow = [self](const AdError&) {
                if (!self) return;
                self->appOpenAd.reset();
                self->LoadOpenApp();
            };
            ad->onPaid = [](const AdValue& v) { events::AdPaid(AdFormat::AppOpen, v); };
        });
    });
}

void AppOpen_Code::ShowAppOpenAdIfAvailable() {
    AdNetworkManager* manager = AdNetworkManager::_instance.get();
    if (manager && manager->isPausedDuetoAd) {
        // The flag is used up here: it suppresses one show attempt, and the next one is judged
        // normally.
        manager->isPausedDuetoAd = false;
        return;
    }
    if (!appOpenAd || isShowingAd || Clock::UnixNow() >= _expireTime) return;
    AdSafe("ShowAppOpenAdIfAvailable", [&] { appOpenAd->Show(); });
}

}  // namespace sk::shell
