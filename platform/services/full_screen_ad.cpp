/*
 * Holds the rules shared by full-screen advertisements. CanShowAd answers without throwing, while
 * ShowFullScreen throws on a destroyed ad or a lost network and otherwise hands the ad to
 * AdNetwork.
 */
#include "platform/services/full_screen_ad.h"

#include "platform/services/ad_network.h"
#include "platform/services/clock.h"

namespace sk {

FullScreenAd::FullScreenAd(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

FullScreenAd::~FullScreenAd() = default;

void FullScreenAd::Check(const char* call) const {
    if (destroyed_) throw AdException(std::string("ads: ") + call + " on a destroyed " + AdFormatName(format_) + " ad");
    if (!network_) throw AdException(std::string("ads: ") + call + " on an ad whose network is gone");
}

bool FullScreenAd::CanShowAd() const {
    if (destroyed_ || shown_ || !network_) return false;
    if (format_ == AdFormat::AppOpen) return true;
    // Loaded at 1000 with an expiry of 3600, an ad can be shown through 4599 but not at 4600.
    return Clock::UnixNow() < loadedAt_ + network_->expirySeconds();
}

void FullScreenAd::Destroy() {
    // A repeated Destroy must not report the ad to the network twice.
    if (destroyed_) return;
    destroyed_ = true;
    if (network_) network_->Dropped(this);
}

void FullScreenAd::ShowFullScreen(std::function<void(const AdReward&)> earned) {
    Check("Show");
    network_->ShowFullScreen(shared_from_this(), std::move(earned));
}

}  // namespace sk
