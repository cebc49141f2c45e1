// A full-screen advertisement shown between screens; see full_screen_ad.h.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/full_screen_ad.h"

namespace sk {

class InterstitialAd final : public FullScreenAd {
public:
    // `done` gets the advertisement, or null and the error, after the network's load latency.
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done);

    void Show();

private:
    friend class AdNetwork;
    explicit InterstitialAd(std::string unitId) : FullScreenAd(AdFormat::Interstitial, std::move(unitId)) {}
};

}  // namespace sk
