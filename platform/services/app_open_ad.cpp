/*
 * Loads app-open advertisements through the current AdNetwork and hands each result to the
 * caller's callback: either an ad or an error, with the other one empty. Without a callback no ad
 * object is made.
 */
#include "platform/services/app_open_ad.h"

#include "platform/services/ad_network.h"

namespace sk {

void AppOpenAd::Load(const std::string& unitId, ScreenOrientation orientation, const AdRequest&,
                     LoadCallback done) {
    AdNetwork::Current().StartLoad(AdFormat::AppOpen, unitId,
                                   [unitId, orientation, done](AdNetwork& network, std::optional<AdError> error) {
        if (!done) return;
        if (error) return done(nullptr, error);
        std::shared_ptr<AppOpenAd> ad(new AppOpenAd(unitId, orientation));
        // Adoption comes before the callback, which may call Show at once.
        network.Adopt(ad);
        done(ad, std::nullopt);
    });
}

void AppOpenAd::Show() { ShowFullScreen(nullptr); }

}  // namespace sk
