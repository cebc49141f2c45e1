// The medium-rectangle banner (class-wide `instance`, on the AdNetworkManager's object): loaded
// hidden, shown on the pause menu and the weekly reward, hidden when play resumes. Every
// operation returns at once while "NoAds" is 1.
#pragma once
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/services/ad_types.h"

namespace sk {
class BannerView;
}

namespace sk::shell {

class BigBanner final : public Component {
public:
    static inline Ref<BigBanner> instance;
    static inline std::shared_ptr<BannerView> bannerView;  // the current one, or null

    AdPosition adsPosition = AdPosition::Bottom;
    std::string test_bannerID, bannerID;  // both the network's test banner id by default

    BigBanner();

    void RequestBanner();
    void bannerBigBannerShow();
    void bannerBigBannerHide();

    const MessageTable* messages() const override;

private:
    void Awake() override;
    void OnDestroy() override;
    static bool NoAds();
};

}  // namespace sk::shell
