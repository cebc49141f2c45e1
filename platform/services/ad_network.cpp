/*
 * Simulates an ad network inside the engine's frame loop. Tick drives it: it advances the clock,
 * runs the callbacks that are due, reads input, then moves the countdown and charges for banner
 * impressions. Loads and shows queue their answers through Post, so callers hear back in a later
 * tick and not inside their own call, whereas closing a page notifies at once. `showing_` is the
 * single slot for full-screen content and owns the advertisement in it; the lists of banners and
 * ads hold weak references.
 */
#include "platform/services/ad_network.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/services/ad_look.h"
#include "platform/services/banner_view.h"
#include "platform/services/clock.h"
#include "platform/services/full_screen_ad.h"
#include "platform/services/settings.h"
#include "platform/services/user_consent.h"

namespace sk {
namespace {
constexpr int kOverlayOrder = 1000000;     // above every canvas
constexpr float kMaxTick = 0.25f;           // a stalled frame is not a skipped advertisement

// Listeners are game code: one that throws must not take the network down with it.
template <typename Fn, typename... Args>
void Fire(const Fn& fn, const Args&... args) {
    if (!fn) return;
    auto copy = fn;  // the listener may replace or clear the original
    try {
        copy(args...);
    } catch (const std::exception& e) {
        log::Warn("ads: a listener failed: ", e.what());
    } catch (...) {
        log::Warn("ads: a listener failed");
    }
}

bool IsTestId(const std::string& id) {
    return id == AdNetwork::kTestBannerId || id == AdNetwork::kTestInterstitialId ||
           id == AdNetwork::kTestRewardedId || id == AdNetwork::kTestAppOpenId;
}
// Both banner sizes share one unit. StartLoad compares against this to refuse a test unit asked
// for in another format.
const char* TestIdFor(AdFormat f) {
    switch (f) {
        case AdFormat::Banner:
        case AdFormat::MediumRectangle: return AdNetwork::kTestBannerId;
        case AdFormat::Interstitial: return AdNetwork::kTestInterstitialId;
        case AdFormat::Rewarded: return AdNetwork::kTestRewardedId;
        case AdFormat::AppOpen: return AdNetwork::kTestAppOpenId;
    }
    return "";
}
const char* Title(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded video";
        case AdFormat::AppOpen: return "App open ad";
        default: return "Test ad";
    }
}
}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::MediumRectangle: return "medium_rectangle";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app_open";
    }
    return "unknown";
}

AdNetwork& AdNetwork::Current() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) throw AdException("ads: no engine is running");
    return e->GetSystem<AdNetwork>();
}

AdNetwork::AdNetwork() {
    Engine& engine = Engine::Current();
    renderer_ = &engine.GetSystem<Renderer>();
    InputSystem& input = engine.GetSystem<InputSystem>();  // created first, so input is read before us
    // The input system and the renderer keep these hooks and may outlive this object. `alive_`
    // dies with the network, so an expired copy tells the hook not to touch `this`; a shared copy
    // would never expire.
    std::weak_ptr<int> alive = alive_;
    input.AddFocusListener([this, alive](bool focused) {
        if (!alive.expired()) NotifyAppState(focused);
    });
    renderer_->AddOverlay(kOverlayOrder, [this, alive](Renderer& r) {
        if (!alive.expired()) Draw(r);
    });
    // Settings go through the setters, so a bad value is corrected just as one given at run time.
    SetFillRate(Settings::Get("adsFillRate", 1.0f));
    SetLoadLatency(Settings::Get("adsLoadLatency", 0.5f));
    SetAdLength(Settings::Get("adsLength", 5.0f));
    SetExpirySeconds(Settings::Get("adsExpirySeconds", 3600));
    SetPaidValue({Settings::Get("adsPaidMicros", 1500), Settings::Get("adsPaidCurrency", "USD")});
}

AdNetwork::~AdNetwork() {
    // Advertisements the game still holds outlive us; they turn inert.
    for (auto& w : banners_)
        if (auto b = w.lock()) b->network_ = nullptr;
    for (auto& w : ads_)
        if (auto a = w.lock()) a->network_ = nullptr;
}

// ---- settings ----------------------------------------------------------------------------

void AdNetwork::SetFillRate(float rate) {
    // Written as a negation so that NaN, which fails both comparisons, is reported too. It then
    // becomes 1, since clamp would let it through.
    if (!(rate >= 0 && rate <= 1)) log::Warn("ads: fill rate ", rate, " is outside 0..1; clamped");
    fillRate_ = std::isnan(rate) ? 1.0f : std::clamp(rate, 0.0f, 1.0f);
}
void AdNetwork::SetLoadLatency(float seconds) {
    if (!(seconds >= 0)) log::Warn("ads: load latency ", seconds, " s is negative; using 0");
    latency_ = seconds >= 0 ? seconds : 0;
}
void AdNetwork::SetAdLength(float seconds) {
    if (!(seconds >= 0)) log::Warn("ads: ad length ", seconds, " s is negative; using 0");
    length_ = seconds >= 0 ? seconds : 0;
}
void AdNetwork::SetExpirySeconds(int64_t seconds) { expiry_ = std::max<int64_t>(0, seconds); }
void AdNetwork::SetPaidValue(AdValue value) {
    if (value.currencyCode.empty()) value.currencyCode = "USD";
    paid_ = std::move(value);
}

// ---- start-up and app state --------------------------------------------------------------

void AdNetwork::Initialize(std::function<void()> done) {
    // The state leaves None within this call, which is what lets StartLoad accept loads before
    // `done` has run. A repeated call does not set it back, and its own `done` is still answered.
    if (initState_ == InitState::None) initState_ = InitState::Pending;
    Post(0, [this, done = std::move(done)] {
        initState_ = InitState::Done;
        Fire(done);
    });
}

int AdNetwork::AddAppStateListener(std::function<void(bool)> fn) {
    // An id is used up even when `fn` is empty, so the caller can pass the result to
    // RemoveAppStateListener either way.
    int id = nextListener_++;
    if (fn) appListeners_.emplace_back(id, std::move(fn));
    return id;
}

void AdNetwork::RemoveAppStateListener(int id) {
    std::erase_if(appListeners_, [id](const auto& l) { return l.first == id; });
}

void AdNetwork::NotifyAppState(bool foreground) {
    // A copy, because a listener may add or remove listeners while it runs. One removed during
    // this round still hears this notice.
    auto listeners = appListeners_;
    for (auto& [id, fn] : listeners) Fire(fn, foreground);
}

// ---- the clock ---------------------------------------------------------------------------

void AdNetwork::BeginFrame() { Tick(Engine::Current().unscaledDelta()); }

bool AdNetwork::PumpWhilePaused(float seconds) {
    Engine* e = Engine::CurrentOrNull();
    AdNetwork* n = e ? e->FindSystem<AdNetwork>() : nullptr;
    if (!n || !n->pausesApp()) return false;
    // The engine is not stepping, so input must be refreshed here first; otherwise HandleInput
    // would not see the click or key that closes the page.
    if (auto* in = e->FindSystem<InputSystem>()) in->BeginFrame();
    n->Tick(seconds);
    return true;
}

void AdNetwork::Tick(float seconds) {
    // A stall of 2 s counts as 0.25 s, a negative step as 0, and NaN or infinity as 0, which would
    // otherwise spoil `clock_` for good.
    float dt = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kMaxTick) : 0.0f;
    clock_ += dt;
    RunPosted();
    // Input comes before the countdown: with 4.9 of 5 s elapsed and a step of 0.2 s, a close in
    // this tick ends the ad without its reward. It may also empty `showing_`, hence the test after
    // it.
    HandleInput();
    if (showing_) {
        showing_->elapsed += dt;
        if (showing_->ad && showing_->ad->format() == AdFormat::Rewarded && !showing_->rewardGiven &&
            showing_->elapsed >= showing_->length) {
            // Set before the listener runs, so the reward is given once even if that listener
            // throws. Nothing reads `showing_` after the call, as the listener may have emptied
            // it.
            showing_->rewardGiven = true;
            Fire(showing_->earned, AdReward{});
        }
    }
    // A banner pays for its impression the first time it is on screen after a load.
    for (auto& w : banners_) {
        auto b = w.lock();
        if (!b || !b->onScreen() || b->paid_) continue;
        b->paid_ = true;
        // Held weakly, so a pending payment does not keep a banner alive. The value is captured
        // now, and a later SetPaidValue does not change it.
        std::weak_ptr<BannerView> wb = b;
        Post(0, [wb, value = paid_] {
            if (auto bb = wb.lock(); bb && !bb->destroyed_) Fire(bb->onPaid, value);
        });
    }
    std::erase_if(banners_, [](const auto& w) { return w.expired(); });
    std::erase_if(ads_, [](const auto& w) { return w.expired(); });
}

void AdNetwork::Post(float delaySeconds, std::function<void()> fn) {
    posted_.push_back({clock_ + delaySeconds, nextOrder_++, std::move(fn)});
}

void AdNetwork::RunPosted() {
    std::vector<Posted> ready;
    // Due entries are taken out before any of them runs. A callback can therefore call Post
    // freely, and what it posts waits for the next tick even with no delay. The small tolerance
    // absorbs rounding in the summed clock.
    std::erase_if(posted_, [&](Posted& p) {
        if (p.due > clock_ + 1e-9) return false;
        ready.push_back(std::move(p));
        return true;
    });
    // The queue is in posting order, not due order: a load posted first with 0.5 s may fall due
    // after one posted later with none. Equal times keep the order of posting.
    std::sort(ready.begin(), ready.end(), [](const Posted& a, const Posted& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Posted& p : ready) Fire(p.fn);
}

// ---- loading -----------------------------------------------------------------------------

void AdNetwork::StartLoad(AdFormat format, const std::string& unitId, LoadDone done) {
    // Counts requests, including those about to be refused.
    ++loadsStarted_;
    if (UserConsent::PersonalisedAdsAllowed()) ++personalisedLoads_;
    // The outcome is settled now and delivered after the latency; the first failing check wins.
    // Unit ids other than the test ones are accepted for any format. The random generator is drawn
    // from just when the fill rate lies strictly between 0 and 1, so at either end the result is
    // certain and the sequence does not advance.
    std::optional<AdError> error;
    if (initState_ == InitState::None)
        error = AdError{AdError::kInternal, "the ad network is not initialised"};
    else if (unitId.empty())
        error = AdError{AdError::kInvalidRequest, "empty ad unit id"};
    else if (IsTestId(unitId) && unitId != TestIdFor(format))
        error = AdError{AdError::kInvalidRequest,
                        "ad unit " + unitId + " does not serve " + AdFormatName(format) + " ads"};
    else if (fillRate_ < 1 && !(fillRate_ > 0 && fill_.Value() < fillRate_))
        error = AdError{AdError::kNoFill, "no ad to show"};
    // Capturing `this` bare is sound because the queue is a member and is destroyed with the
    // network. Refusals wait out the latency too.
    Post(latency_, [this, done = std::move(done), error] { done(*this, error); });
}

void AdNetwork::Register(const std::shared_ptr<BannerView>& banner) {
    banner->network_ = this;
    banners_.push_back(banner);
}

void AdNetwork::Adopt(const std::shared_ptr<FullScreenAd>& ad) {
    ad->network_ = this;
    // Stamped with Unix time, not `clock_`, which counts capped ticks and falls behind after a
    // stall.
    ad->loadedAt_ = Clock::UnixNow();
    ads_.push_back(ad);
}

// ---- showing -----------------------------------------------------------------------------

void AdNetwork::ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const AdReward&)> earned) {
    // A refusal leaves `shown_` as it was, so an ad turned down because another is up can be tried
    // again later. The "already shown" test precedes CanShowAd, whose refusal is reported as
    // expiry.
    std::optional<AdError> error;
    if (showing_) error = AdError{AdError::kAlreadyShowing, "another full-screen ad is on screen"};
    else if (ad->shown_) error = AdError{AdError::kNotReady, "the ad was already shown"};
    else if (!ad->CanShowAd()) error = AdError{AdError::kNotReady, "the ad has expired"};
    std::weak_ptr<FullScreenAd> w = ad;
    if (error) {
        Post(0, [w, e = *error] {
            if (auto a = w.lock(); a && !a->destroyed_) Fire(a->onFailedToShow, e);
        });
        return;
    }
    ad->shown_ = true;
    // The page is up from here on, before onOpened is heard. The length is copied, so SetAdLength
    // affects the next ad and not this countdown.
    showing_ = Showing{ad, {}, std::move(earned), 0, length_};
    Post(0, [w, value = paid_] {
        auto a = w.lock();
        if (!a || a->destroyed_) return;
        Fire(a->onOpened);
        Fire(a->onPaid, value);
    });
    // Posted second with the same due time, so the app hears "background" after the ad's own
    // onOpened and onPaid.
    Post(0, [this] { NotifyAppState(false); });
}

void AdNetwork::OpenBannerPage(const std::shared_ptr<BannerView>& banner) {
    // Leaving `ad` null is what marks this as a banner's page: it has no countdown and no reward,
    // and stays until closed.
    Showing s;
    s.banner = banner;
    showing_ = std::move(s);
    std::weak_ptr<BannerView> w = banner;
    Post(0, [this, w] {
        if (auto b = w.lock(); b && !b->destroyed_) Fire(b->onOpened);
        NotifyAppState(false);
    });
}

void AdNetwork::CloseShowing() {
    if (!showing_) return;
    // The slot is emptied before any listener runs, so an onClosed handler can show the next ad
    // without being told that one is already up. The local copy keeps the closing ad alive
    // meanwhile.
    Showing s = std::move(*showing_);
    showing_.reset();
    if (s.ad) {
        if (!s.ad->destroyed_) Fire(s.ad->onClosed);
    } else if (auto b = s.banner.lock(); b && !b->destroyed_) {
        Fire(b->onClosed);
    }
    NotifyAppState(true);
}

// Takes the page down without onClosed. An ad that is not the one on screen changes nothing, nor
// does any ad while a banner's page is up, as the pointer there is null.
void AdNetwork::Dropped(const FullScreenAd* ad) {
    if (!showing_ || showing_->ad.get() != ad) return;
    showing_.reset();
    NotifyAppState(true);
}

std::shared_ptr<FullScreenAd> AdNetwork::showingAd() const { return showing_ ? showing_->ad : nullptr; }

float AdNetwork::showingSecondsLeft() const {
    if (!showing_ || !showing_->ad) return 0;
    return std::max(0.0f, showing_->length - showing_->elapsed);
}

Vec2 AdNetwork::screenSize() const {
    return {static_cast<float>(renderer_->screenWidth()), static_cast<float>(renderer_->screenHeight())};
}

Rect AdNetwork::closeButtonRect() const {
    if (!showing_) return {};
    Vec2 screen = screenSize();
    float s = ad_look::Scale(screen);
    float size = 64 * s, margin = 24 * s;
    // With y pointing up, the top edge is at the screen's height: 1280 x 720 gives a 64-pixel
    // square at (1192, 632).
    return {screen.x - margin - size, screen.y - margin - size, size, size};
}

Rect AdNetwork::BannerRect(AdSize size, AdPosition position) const {
    Vec2 screen = screenSize();
    // Device units as a phone of 480 units on its short side has them.
    float unit = std::max(1.0f, std::min(screen.x, screen.y) / 480.0f);
    Vec2 px = size == AdSize::Banner ? Vec2{320, 50} * unit : Vec2{300, 250} * unit;
    float y = position == AdPosition::Top ? screen.y - px.y : 0;
    // On 1080 x 1920 the unit is 2.25, so a banner measures 720 x 112.5 and starts at x 180.
    // Positions other than Top sit on the bottom edge.
    return {std::round((screen.x - px.x) / 2), y, px.x, px.y};
}

// ---- input -------------------------------------------------------------------------------

void AdNetwork::HandleInput() {
    InputSystem* in = Engine::Current().FindSystem<InputSystem>();
    if (!in) return;
    Vec2 p = in->mousePosition();
    if (showing_) {
        Rect close = closeButtonRect();
        // A close needs both press and release on the button. Sliding off cancels it, and a press
        // made before the page opened does not count.
        if (in->GetMouseButtonDown(0)) showing_->pressOnClose = close.Contains(p);
        bool clicked = false;
        if (in->GetMouseButtonUp(0)) {
            clicked = showing_->pressOnClose && close.Contains(p);
            showing_->pressOnClose = false;
        }
        if (clicked || in->GetKeyDown(Key::Escape)) CloseShowing();
        // The page covers the banners, so they get no clicks while it is up, nor in the tick that
        // closes it.
        return;
    }
    if (in->GetMouseButtonDown(0)) {
        // A press on empty space forgets the earlier banner. The loop runs to the end on purpose,
        // so the last match, the topmost banner, wins.
        pressedBanner_.reset();
        for (auto& w : banners_)  // the latest made is drawn on top
            if (auto b = w.lock(); b && b->onScreen() && b->screenRect().Contains(p)) pressedBanner_ = b;
    }
    if (in->GetMouseButtonUp(0)) {
        auto b = pressedBanner_.lock();
        pressedBanner_.reset();
        // The release must land on the banner that was pressed, and that banner must still exist
        // and be on screen.
        if (b && b->onScreen() && b->screenRect().Contains(p)) OpenBannerPage(b);
    }
}

std::vector<std::pair<std::string, Rect>> AdNetwork::bannersOnScreen() const {
    std::vector<std::pair<std::string, Rect>> out;
    for (auto& w : banners_)
        if (auto b = w.lock(); b && b->onScreen())
            out.emplace_back(b->size() == AdSize::Banner ? "banner" : "mediumRectangle", b->screenRect());
    return out;
}

// ---- drawing -----------------------------------------------------------------------------

void AdNetwork::Draw(Renderer& r) {
    for (auto& w : banners_)
        if (auto b = w.lock(); b && b->onScreen()) ad_look::DrawBanner(r, b->screenRect(), b->size(), b->unitId());
    if (!showing_) return;

    ad_look::Page page;
    page.close = closeButtonRect();
    page.closePressed = showing_->pressOnClose;
    if (!showing_->ad) {
        // The banner may have been released while its page is open; the page then stays up with a
        // blank unit id.
        auto b = showing_->banner.lock();
        page.title = "Advertiser page";
        page.unitId = b ? b->unitId() : "";
        page.status = "A real ad would open its page here";
        page.hint = "Close it to return to the game";
        page.accent = Color::Bytes(60, 110, 200);
    } else {
        AdFormat f = showing_->ad->format();
        page.title = Title(f);
        page.unitId = showing_->ad->unitId();
        float left = showingSecondsLeft();
        // Rounds up, so 4.2 s left reads 5. The small offset keeps a rounding error such as
        // 3.00005 from reading 4.
        int whole = static_cast<int>(std::ceil(left - 1e-4f));
        // A zero length shows a full bar and avoids dividing by zero.
        page.progress = showing_->length > 0 ? showing_->elapsed / showing_->length : 1;
        if (f == AdFormat::Rewarded) {
            page.accent = Color::Bytes(255, 196, 40);
            // Follows the flag set by Tick and not the time left, so the page says "earned" once
            // the reward has been handed out.
            page.status = showing_->rewardGiven ? "Reward earned" : "Reward in " + std::to_string(whole) + " s";
            page.hint = showing_->rewardGiven ? "Close the ad to continue" : "Closing now gives no reward";
        } else {
            page.accent = f == AdFormat::AppOpen ? Color::Bytes(40, 200, 170) : Color::Bytes(90, 150, 255);
            page.status = left > 0 ? "Ad ends in " + std::to_string(whole) + " s" : "Ad finished";
            page.hint = left > 0 ? "" : "Close the ad to continue";
        }
    }
    ad_look::DrawPage(r, screenSize(), page);
}

}  // namespace sk
