// What the local network's full-screen advertisements share (interstitial, rewarded, app-open):
// one showing per advertisement, as a screen-covering test page with a countdown of the
// network's ad length and a close control. Events arrive on the main thread, at the start of a
// frame after the action that caused them, except "closed", raised as the close control is used.
// Calls after Destroy throw AdException.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/ad_types.h"

namespace sk {

class AdNetwork;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd();

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    int64_t loadedAt() const { return loadedAt_; }   // Unix seconds of the services clock
    // Loaded, never shown, not destroyed, not expired (interstitial and rewarded advertisements
    // expire after the network's expiry time; app-open ones never do here).
    bool CanShowAd() const;
    void Destroy();
    bool destroyed() const { return destroyed_; }

    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void(const AdValue&)> onPaid;      // once, when it opens

protected:
    FullScreenAd(AdFormat format, std::string unitId);
    // Puts it on screen, or raises onFailedToShow; `earned` runs when a rewarded one has played to the end.
    void ShowFullScreen(std::function<void(const AdReward&)> earned);

private:
    friend class AdNetwork;
    void Check(const char* call) const;

    AdNetwork* network_ = nullptr;                   // cleared when the network goes
    AdFormat format_;
    std::string unitId_;
    int64_t loadedAt_ = 0;
    bool shown_ = false, destroyed_ = false;
};

}  // namespace sk
