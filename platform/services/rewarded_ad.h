// A full-screen advertisement that grants a reward when watched to the end: closing it
// earlier grants nothing. See full_screen_ad.h.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/full_screen_ad.h"

namespace sk {

class RewardedAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done);

    // `earned` runs once, the moment the countdown reaches its end.
    void Show(std::function<void(const AdReward&)> earned);
    AdReward reward() const { return {}; }

private:
    friend class AdNetwork;
    explicit RewardedAd(std::string unitId) : FullScreenAd(AdFormat::Rewarded, std::move(unitId)) {}
};

}  // namespace sk
