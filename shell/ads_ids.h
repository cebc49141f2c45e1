// Holder of the full-screen "loading" panel raised before every interstitial attempt (class-wide
// `instance`, persistent). On creation it switches advertising off on devices with at most
// 1024 MB of memory ("AdsStop" and "NoAds" = 1).
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::shell {

class AdsIds final : public Component {
public:
    static inline Ref<AdsIds> instance;
    static constexpr int kSmallDeviceMB = 1024;

    Ref<GameObject> loadingPanel;         // inactive until an interstitial is asked for

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sk::shell
