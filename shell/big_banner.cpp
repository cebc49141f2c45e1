/*
 * Manages one banner view held in a class-wide pointer. A request replaces the view and leaves the
 * new one loading but hidden; show and hide then only switch its visibility. Opening the banner
 * also sets a flag on AdNetworkManager that the app-open advertisement reads.
 */
#include "shell/big_banner.h"

#include "platform/core/log.h"
#include "platform/services/ad_network.h"
#include "platform/services/banner_view.h"
#include "profile/player_profile.h"
#include "shell/ad_guard.h"
#include "shell/ad_network_manager.h"
#include "shell/analytics_events.h"

namespace sk::shell {

// Lets the operations be called by name. The strings must stay as their senders spell them, even
// if a method is renamed.
const MessageTable* BigBanner::messages() const {
    static const MessageTable table{
        {"RequestBanner", &BigBanner::RequestBanner},
        {"bannerBigBannerShow", &BigBanner::bannerBigBannerShow},
        {"bannerBigBannerHide", &BigBanner::bannerBigBannerHide},
    };
    return &table;
}

BigBanner::BigBanner() : test_bannerID(AdNetwork::kTestBannerId), bannerID(AdNetwork::kTestBannerId) {}

bool BigBanner::NoAds() { return PlayerProfile::GetInt("NoAds") == 1; }

void BigBanner::Awake() {
    // The first component takes the reference; a later one is not destroyed, and its calls work on
    // the same shared view.
    if (!instance) instance = this;
}

void BigBanner::OnDestroy() {
    // Only the registered component may drop the shared view, which as a static would otherwise
    // outlive it.
    if (instance.get() != this) return;
    instance.reset();
    bannerView.reset();
}

void BigBanner::RequestBanner() {
    if (NoAds()) return;
    AdSafe("BigBanner RequestBanner", [&] {
        if (bannerView) {
            std::shared_ptr<BannerView> old = std::move(bannerView);
            old->Destroy();
        }
        AdNetworkManager* manager = AdNetworkManager::_instance.get();
        // With no manager to ask, the test unit is used.
        bool testIds = !manager || manager->isTestIdOn;
        bannerView = BannerView::Create(testIds ? test_bannerID : bannerID, AdSize::MediumRectangle, adsPosition);
        bannerView->onOpened = [] {
            // Makes the next return to the foreground pass without an app-open advertisement.
            if (AdNetworkManager* m = AdNetworkManager::_instance.get()) m->isPausedDuetoAd = true;
        };
        bannerView->onPaid = [](const AdValue& v) {
            log::Info("BigBanner view paid ", v.micros, " ", v.currencyCode, ".");
            events::AdPaid(AdFormat::MediumRectangle, v);
        };
        bannerView->LoadAd(AdRequest{});
        // Hidden straight away, so that a finished load does not put the banner on screen unasked.
        bannerView->Hide();
    });
}

void BigBanner::bannerBigBannerShow() {
    if (NoAds()) return;
    if (!bannerView) {
        // With no view yet, this call only requests one; it stays hidden until a further show
        // call.
        RequestBanner();
        return;
    }
    AdSafe("bannerBigBannerShow", [] { bannerView->Show(); });
}

void BigBanner::bannerBigBannerHide() {
    if (NoAds() || !bannerView) return;
    AdSafe("bannerBigBannerHide", [] { bannerView->Hide(); });
}

}  // namespace sk::shell
