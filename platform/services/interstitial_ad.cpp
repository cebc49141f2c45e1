/*
 * Loads an interstitial through the current AdNetwork, which adopts the new advertisement before
 * the caller's callback receives it.
 */
#include "platform/services/interstitial_ad.h"

#include "platform/services/ad_network.h"

namespace sk {

void InterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback done) {
    AdNetwork::Current().StartLoad(AdFormat::Interstitial, unitId,
                                   [unitId, done](AdNetwork& network, std::optional<AdError> error) {
        if (!done) return;
        if (error) return done(nullptr, error);
        // The constructor is private, so std::make_shared could not reach it; this static member
        // can.
        std::shared_ptr<InterstitialAd> ad(new InterstitialAd(unitId));
        network.Adopt(ad);
        done(ad, std::nullopt);
    });
}

void InterstitialAd::Show() { ShowFullScreen(nullptr); }

}  // namespace sk
