// The local advertising network, behaving like a real network's test mode without leaving the
// machine: initialisation and loads answer after a latency, some loads find no advertisement,
// banners are labelled test panels and full-screen advertisements are test pages with a
// countdown and a close control (mouse, touch or Escape). Full-screen pages take the screen as
// a phone's advertisement does: the app-state listeners hear "background" when one opens and
// "foreground" right after it closes, besides the window's own focus changes.
//
// Time here is real time: each engine frame's unscaled seconds, or what PumpWhilePaused is given.
// Fill rate, latency, ad length, expiry and the paid value start from settings ("adsFillRate"
// 1, "adsLoadLatency" 0.5 s, "adsLength" 5 s, "adsExpirySeconds" 3600, "adsPaidMicros" 1500,
// "adsPaidCurrency" "USD") and can be changed at run time, as tests do.
//
// Like a real network it reads the player's consent itself: a load asked for without consent to
// personalised ads is served non-personalised.
//
// One per engine: AdNetwork::Current(). The main loop, while pausesApp() holds, calls
// PumpWhilePaused in place of stepping the engine.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/random.h"
#include "platform/render/rect.h"
#include "platform/scene/system.h"
#include "platform/services/ad_types.h"

namespace sk {

class BannerView;
class FullScreenAd;
class Renderer;

class AdNetwork final : public System {
public:
    static constexpr const char* kName = "LocalAds";
    // The network's own test units: they always serve test advertisements of their format.
    static constexpr const char* kTestBannerId = "test-banner";  // both banner sizes
    static constexpr const char* kTestInterstitialId = "test-interstitial";
    static constexpr const char* kTestRewardedId = "test-rewarded";
    static constexpr const char* kTestAppOpenId = "test-app-open";

    // The running engine's network; throws AdException when no engine runs.
    static AdNetwork& Current();
    AdNetwork();
    ~AdNetwork() override;

    // ---- Start-up
    // `done` runs at the start of the next frame; loads asked for before then still succeed.
    void Initialize(std::function<void()> done);
    bool initializeRequested() const { return initState_ != InitState::None; }
    bool initialized() const { return initState_ == InitState::Done; }
    // Asks the application to stop while full-screen content is up (see PumpWhilePaused).
    void SetPauseAppDuringFullScreenAds(bool on) { pauseApp_ = on; }
    bool pauseAppDuringFullScreenAds() const { return pauseApp_; }
    bool pausesApp() const { return pauseApp_ && showing_.has_value(); }

    // ---- Application state: `fn(true)` on coming to the foreground, `fn(false)` on leaving it.
    int AddAppStateListener(std::function<void(bool foreground)> fn);
    void RemoveAppStateListener(int id);

    // ---- Test-mode behaviour
    float fillRate() const { return fillRate_; }             // 0..1: share of loads that get an ad
    void SetFillRate(float rate);
    float loadLatency() const { return latency_; }           // seconds from a load to its answer
    void SetLoadLatency(float seconds);
    float adLength() const { return length_; }               // seconds a full-screen ad counts down
    void SetAdLength(float seconds);
    int64_t expirySeconds() const { return expiry_; }        // interstitial and rewarded lifetime
    void SetExpirySeconds(int64_t seconds);
    const AdValue& paidValue() const { return paid_; }       // what every impression pays
    void SetPaidValue(AdValue value);

    // ---- What is on screen
    bool fullScreenShowing() const { return showing_.has_value(); }
    std::shared_ptr<FullScreenAd> showingAd() const;         // null for none or a banner's page
    float showingSecondsLeft() const;                        // of the countdown; 0 when none
    Rect closeButtonRect() const;                            // pixels; empty when nothing is up
    // Every banner on screen now, by its size ("banner" or "mediumRectangle"), in pixels.
    std::vector<std::pair<std::string, Rect>> bannersOnScreen() const;
    Vec2 screenSize() const;                                 // pixels, as the renderer has it
    int loadsStarted() const { return loadsStarted_; }       // loads asked for so far
    // Of those, the ones that could be personalised: the player agreed (UserConsent) when they
    // were asked for. The others are served as non-personalised ads.
    int personalisedLoads() const { return personalisedLoads_; }

    // ---- The main loop
    // When the network pauses the app (flag set and full-screen content up): reads input, lets
    // `seconds` of real time pass for the advertisement and returns true; the caller then skips
    // Engine::Frame and only renders. Otherwise does nothing and returns false.
    static bool PumpWhilePaused(float seconds);

    void BeginFrame() override;

private:
    friend class BannerView;
    friend class FullScreenAd;
    friend class InterstitialAd;
    friend class RewardedAd;
    friend class AppOpenAd;

    enum class InitState { None, Pending, Done };
    struct Posted {
        double due;
        unsigned long order;
        std::function<void()> fn;
    };
    struct Showing {
        std::shared_ptr<FullScreenAd> ad;          // null for a banner's page
        std::weak_ptr<BannerView> banner;
        std::function<void(const AdReward&)> earned;
        float elapsed = 0, length = 0;
        bool rewardGiven = false, pressOnClose = false;
    };
    using LoadDone = std::function<void(AdNetwork&, std::optional<AdError>)>;

    void Tick(float seconds);
    void Post(float delaySeconds, std::function<void()> fn);
    void RunPosted();
    void HandleInput();
    void Draw(Renderer& r);
    void StartLoad(AdFormat format, const std::string& unitId, LoadDone done);
    void Register(const std::shared_ptr<BannerView>& banner);
    void Adopt(const std::shared_ptr<FullScreenAd>& ad);
    void ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const AdReward&)> earned);
    void OpenBannerPage(const std::shared_ptr<BannerView>& banner);
    void CloseShowing();
    void Dropped(const FullScreenAd* ad);          // a showing ad was destroyed
    void NotifyAppState(bool foreground);
    Rect BannerRect(AdSize size, AdPosition position) const;

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // guards the hooks given to other systems
    Renderer* renderer_ = nullptr;
    InitState initState_ = InitState::None;
    bool pauseApp_ = false;
    double clock_ = 0;                             // real seconds this network has run
    std::vector<Posted> posted_;
    unsigned long nextOrder_ = 0;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::vector<std::weak_ptr<FullScreenAd>> ads_;
    std::optional<Showing> showing_;
    std::weak_ptr<BannerView> pressedBanner_;
    std::vector<std::pair<int, std::function<void(bool)>>> appListeners_;
    int nextListener_ = 1;
    Random fill_{0x5eed};                          // its own generator: the game's stays untouched
    float fillRate_ = 1, latency_ = 0.5f, length_ = 5;
    int64_t expiry_ = 3600;
    AdValue paid_{1500, "USD"};
    int loadsStarted_ = 0, personalisedLoads_ = 0;
};

}  // namespace sk
