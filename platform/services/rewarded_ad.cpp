/*
 * Loads a rewarded advertisement through the current AdNetwork, which adopts it before the caller
 * receives it, and passes the reward callback on to the showing code shared by full-screen
 * advertisements.
 */
#include "platform/services/rewarded_ad.h"

#include "platform/services/ad_network.h"

namespace sk {

void RewardedAd::Load(const std::string& unitId, const AdRequest&, LoadCallback done) {
    AdNetwork::Current().StartLoad(AdFormat::Rewarded, unitId,
                                   [unitId, done](AdNetwork& network, std::optional<AdError> error) {
        if (!done) return;
        if (error) return done(nullptr, error);
        std::shared_ptr<RewardedAd> ad(new RewardedAd(unitId));
        network.Adopt(ad);
        done(ad, std::nullopt);
    });
}

void RewardedAd::Show(std::function<void(const AdReward&)> earned) { ShowFullScreen(std::move(earned)); }

}  // namespace sk
