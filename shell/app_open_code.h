// The app-open advertisement (on the AdNetworkManager's object): loaded at start and after every
// close or failure, shown when the application comes back to the foreground, unless the game
// has just shown a full-screen advertisement itself or the loaded one is over four hours old.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/services/ad_types.h"

namespace sk {
class AppOpenAd;
}

namespace sk::shell {

class AppOpen_Code final : public Component {
public:
    bool APPopendelay = false;            // true: never shown on focus
    std::shared_ptr<AppOpenAd> appOpenAd; // the loaded advertisement, or null
    bool isShowingAd = false;
    std::string AppOpenId;                // the unit id; the network's test id by default
    ScreenOrientation screenOrientation = ScreenOrientation::Landscape;
    int64_t TIMEOUT = 4 * 3600;           // seconds an advertisement stays worth showing
    int64_t _expireTime = 0;              // Unix seconds (services clock): load time + TIMEOUT

    AppOpen_Code();

    void LoadOpenApp();
    void ShowAppOpenAdIfAvailable();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppStateChanged(bool foreground);
    int listener_ = 0;
};

}  // namespace sk::shell
