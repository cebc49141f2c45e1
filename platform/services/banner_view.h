// A banner of the local advertising network: standard (320 x 50) or medium rectangle
// (300 x 250), drawn as a labelled test panel centred at the top or bottom of the screen once
// loaded and while shown. A click on it opens a full-screen test page until that is closed.
// Made with Create in a running engine; calls after Destroy throw AdException.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/render/rect.h"
#include "platform/services/ad_types.h"

namespace sk {

class AdNetwork;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    // Throws AdException when no engine is running.
    static std::shared_ptr<BannerView> Create(const std::string& unitId, AdSize size, AdPosition position);
    ~BannerView();

    void LoadAd(const AdRequest& request);   // completes after the network's load latency
    void Show();                             // shown is the default
    void Hide();
    void SetPosition(AdPosition position);
    void Destroy();                          // off the screen for good; later calls throw

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool destroyed() const { return destroyed_; }
    bool onScreen() const { return loaded_ && visible_ && !destroyed_ && network_; }
    Rect screenRect() const;                 // pixels where it is (or would be) drawn

    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
    std::function<void()> onOpened;          // a click opened its full-screen page
    std::function<void()> onClosed;          // that page was closed
    std::function<void(const AdValue&)> onPaid;  // once per load, when it is first on screen

private:
    friend class AdNetwork;
    BannerView(std::string unitId, AdSize size, AdPosition position);
    void Check(const char* call) const;

    AdNetwork* network_ = nullptr;           // cleared when the network goes
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    unsigned long loadSerial_ = 0;           // a newer load overrides an older one still pending
    bool loaded_ = false, visible_ = true, destroyed_ = false, paid_ = false;
};

}  // namespace sk
