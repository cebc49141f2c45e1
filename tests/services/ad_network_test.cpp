/*
 * Checks the test advertisement network from loading to closing, for interstitial, rewarded,
 * app-open and banner ads. The fixture fixes the clock, sets short latencies and steps the engine
 * frame by frame, so each answer comes at a known time. Ads are loaded with a callback, shown, and
 * closed by simulated touches or keys, while their events are written to a journal whose order is
 * compared. Further tests cover expiry, paused pumping, listeners that throw, ads that outlive the
 * engine, and the drawn pages.
 */
#include "platform/services/ad_network.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/services/app_open_ad.h"
#include "platform/services/banner_view.h"
#include "platform/services/clock.h"
#include "platform/services/interstitial_ad.h"
#include "platform/services/rewarded_ad.h"

namespace sk {
namespace {

constexpr float kFrame = 1.0f / 60;

class AdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed clock makes the expiry of ads depend on Clock::Advance alone and not on how long
        // the test takes.
        Clock::Fix(1714564800);
        net.SetLoadLatency(0.1f);
        net.SetAdLength(1);
        net.SetFillRate(1);
        net.Initialize(nullptr);
        // Initialisation answers on a later frame, so one is run here before a test starts
        // loading.
        Step();
    }
    void TearDown() override { Clock::Release(); }

    // Declared before the references below, which are obtained while it is alive;
    // AdNetwork::Current() throws once there is no engine.
    Engine engine;
    InputSystem& in = engine.GetSystem<InputSystem>();
    AdNetwork& net = AdNetwork::Current();
    std::vector<std::string> journal;

    void Step(int frames = 1) { engine.Run(frames, kFrame); }
    // Rounds up and adds a spare frame so that float rounding cannot leave the wait short: 0.5 s
    // is 30 frames, so 31 are run.
    void Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame)) + 1); }
    // Press and release are put on separate frames so that the engine sees both phases.
    void Click(Vec2 p) {
        in.SimulateTouch(0, TouchPhase::Began, p);
        Step();
        in.SimulateTouch(0, TouchPhase::Ended, p);
        Step();
    }
    void ClickClose() { Click(net.closeButtonRect().center()); }

    // The callback writes to a local by reference, so the wait has to outlast the 0.1 s latency
    // set in SetUp.
    template <typename Ad>
    std::shared_ptr<Ad> Loaded(const std::string& unitId) {
        std::shared_ptr<Ad> out;
        auto done = [&](std::shared_ptr<Ad> ad, std::optional<AdError>) { out = ad; };
        // App-open ads take a screen orientation as an extra argument; the discarded branch is not
        // compiled for the other types.
        if constexpr (std::is_same_v<Ad, AppOpenAd>) Ad::Load(unitId, ScreenOrientation::Landscape, {}, done);
        else Ad::Load(unitId, {}, done);
        Wait(0.2f);
        EXPECT_TRUE(out) << unitId;
        return out;
    }
    // Writes every event of `ad` into the journal.
    void Watch(FullScreenAd& ad) {
        ad.onOpened = [this] { journal.push_back("opened"); };
        ad.onClosed = [this] { journal.push_back("closed"); };
        ad.onFailedToShow = [this](const AdError& e) { journal.push_back("failed " + std::to_string(e.code)); };
        ad.onPaid = [this](const AdValue& v) { journal.push_back("paid " + std::to_string(v.micros) + " " + v.currencyCode); };
    }
    void WatchAppState() {
        net.AddAppStateListener([this](bool fg) { journal.push_back(fg ? "foreground" : "background"); });
    }
};

// Uses no fixture, because the fixture would already have initialised the network.
TEST(AdNetworkStart, InitialisationAnswersOnALaterFrameAndLoadsBeforeItFail) {
    Engine engine;
    AdNetwork& net = AdNetwork::Current();
    std::optional<AdError> early;
    InterstitialAd::Load(AdNetwork::kTestInterstitialId, {}, [&](auto, std::optional<AdError> e) { early = e; });
    int ready = 0;
    net.Initialize([&] { ++ready; });
    // The callback must not run inside Initialize itself, or callers would be re-entered before
    // the call returns.
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(net.initializeRequested());
    EXPECT_FALSE(net.initialized());
    engine.Run(40, kFrame);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(net.initialized());
    ASSERT_TRUE(early);
    // The early load is not dropped in silence; its callback gets an internal error.
    EXPECT_EQ(early->code, AdError::kInternal);
}

TEST_F(AdNetworkTest, LoadsAnswerAfterTheLatencyWithAnAdOrAnError) {
    struct Case {
        float fill;
        std::string unit;
        int error;  // -1: an advertisement
    } cases[] = {
        {1, AdNetwork::kTestInterstitialId, -1},
        {1, "ca-app-pub-production/123", -1},           // any other unit serves test ads too
        {0, AdNetwork::kTestInterstitialId, AdError::kNoFill},
        {1, "", AdError::kInvalidRequest},
        {1, AdNetwork::kTestRewardedId, AdError::kInvalidRequest},  // a unit of another format
    };
    for (const Case& c : cases) {
        net.SetFillRate(c.fill);
        int answers = 0;
        std::shared_ptr<InterstitialAd> got;
        std::optional<AdError> error;
        InterstitialAd::Load(c.unit, {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
            ++answers;
            got = ad;
            error = e;
        });
        // Errors wait for the latency too, so a caller gets its answer later in every case and not
        // from inside Load.
        Step(3);  // 0.05 s: still loading
        EXPECT_EQ(answers, 0) << c.unit;
        Wait(0.1f);
        // Exactly one answer per load, whichever way it ends.
        EXPECT_EQ(answers, 1) << c.unit;
        if (c.error < 0) {
            // Success means an ad and no error; the other branch expects the opposite, so the two
            // are not mixed.
            EXPECT_TRUE(got && !error && got->CanShowAd()) << c.unit;
        } else {
            EXPECT_FALSE(got) << c.unit;
            ASSERT_TRUE(error) << c.unit;
            EXPECT_EQ(error->code, c.error) << c.unit;
        }
    }
}

TEST_F(AdNetworkTest, InterstitialCoversTheScreenUntilClosedAndRaisesItsEventsInOrder) {
    net.SetPaidValue({1234567, "EUR"});
    net.SetPauseAppDuringFullScreenAds(true);
    auto ad = Loaded<InterstitialAd>(AdNetwork::kTestInterstitialId);
    ASSERT_TRUE(ad);
    Watch(*ad);
    WatchAppState();

    ad->Show();
    EXPECT_TRUE(net.pausesApp());
    // The ad counts as used as soon as Show is called, before its first event.
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_TRUE(journal.empty());  // events come on the next frame
    Step();
    // The order is part of the contract: opened, then paid, then the app going to the background.
    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "paid 1234567 EUR", "background"}));

    // A touch elsewhere on the page must not close it.
    Click({100, 100});  // beside the close control
    EXPECT_TRUE(net.fullScreenShowing());
    ClickClose();
    EXPECT_FALSE(net.fullScreenShowing());
    EXPECT_FALSE(net.pausesApp());
    // The two new lines come at the end, with the ad's own closed event before the app returns to
    // the foreground.
    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "paid 1234567 EUR", "background", "closed", "foreground"}));

    journal.clear();
    ad->Show();  // an advertisement is shown once
    Step();
    // A second Show reports through onFailedToShow and does not throw.
    EXPECT_EQ(journal, (std::vector<std::string>{"failed " + std::to_string(AdError::kNotReady)}));
    EXPECT_FALSE(net.fullScreenShowing());
}

TEST_F(AdNetworkTest, EscapeClosesAndWindowFocusReachesTheAppStateListeners) {
    WatchAppState();
    in.SimulateFocus(false);
    Step();
    in.SimulateFocus(true);
    Step();
    // The listeners also follow the window's focus, with no advertisement involved.
    EXPECT_EQ(journal, (std::vector<std::string>{"background", "foreground"}));

    auto ad = Loaded<AppOpenAd>(AdNetwork::kTestAppOpenId);
    ad->Show();
    Step();
    in.SimulateKey(Key::Escape, true);
    Step();
    EXPECT_FALSE(net.fullScreenShowing());
}

TEST_F(AdNetworkTest, RewardIsEarnedOnlyWhenWatchedToTheEnd) {
    struct Case {
        float watched;  // seconds before the close control is used
        // The ad length is 1 s from SetUp, so 0.5 s is too early while 1.2 s and 3 s reach the
        // end.
        int earned;
    } cases[] = {{0.5f, 0}, {1.2f, 1}, {3.0f, 1}};
    for (const Case& c : cases) {
        // Loaded anew for each case, since an ad can be shown one time.
        auto ad = Loaded<RewardedAd>(AdNetwork::kTestRewardedId);
        ASSERT_TRUE(ad);
        int earned = 0;
        ad->Show([&](const AdReward&) { ++earned; });
        Wait(c.watched);
        EXPECT_EQ(earned, c.earned) << c.watched;  // at the end of the countdown, still on screen
        ClickClose();
        // Runs well past the 1 s length, to catch a reward that would still come after the close
        // or be given twice.
        Wait(2);
        EXPECT_EQ(earned, c.earned) << c.watched;  // once, and never after an early close
    }
}

TEST_F(AdNetworkTest, OnlyFreshUnusedAdsCanBeShownOneAtATime) {
    auto first = Loaded<InterstitialAd>(AdNetwork::kTestInterstitialId);
    auto second = Loaded<RewardedAd>(AdNetwork::kTestRewardedId);
    auto appOpen = Loaded<AppOpenAd>(AdNetwork::kTestAppOpenId);
    Watch(*second);
    first->Show();
    // The first ad still covers the screen, so this one is turned away.
    second->Show(nullptr);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"failed " + std::to_string(AdError::kAlreadyShowing)}));
    // Being turned away does not use the ad up, so the caller may try again later.
    EXPECT_TRUE(second->CanShowAd());  // still unused
    ClickClose();

    // Moves the clock to the age limit without running frames.
    Clock::Advance(net.expirySeconds());
    EXPECT_FALSE(second->CanShowAd());   // interstitial and rewarded expire
    EXPECT_TRUE(appOpen->CanShowAd());   // app-open age is the caller's rule
    journal.clear();
    second->Show(nullptr);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"failed " + std::to_string(AdError::kNotReady)}));

    second->Destroy();
    // A destroyed ad throws, unlike an expired or used one, which reports a failure event.
    EXPECT_THROW(second->Show(nullptr), AdException);
}

TEST_F(AdNetworkTest, WhilePausedTheMainLoopPumpsTheAdInsteadOfTheEngine) {
    auto ad = Loaded<InterstitialAd>(AdNetwork::kTestInterstitialId);
    ad->Show();
    // Returning false tells the main loop to run its normal engine frame.
    EXPECT_FALSE(AdNetwork::PumpWhilePaused(kFrame));  // the flag is off: the engine runs
    ad->onClosed = [this] { journal.push_back("closed"); };
    net.SetPauseAppDuringFullScreenAds(true);

    long frames = engine.frameCount();
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(AdNetwork::PumpWhilePaused(kFrame));
    EXPECT_EQ(engine.frameCount(), frames);
    // 30 pumps of 1/60 s take 0.5 s off the 1 s length. The call made before the flag was set took
    // nothing off.
    EXPECT_NEAR(net.showingSecondsLeft(), 0.5f, 1e-3f);

    Vec2 close = net.closeButtonRect().center();
    in.SimulateTouch(0, TouchPhase::Began, close);
    // Pumping has to process input as well, or the ad could not be closed while the engine stands
    // still.
    EXPECT_TRUE(AdNetwork::PumpWhilePaused(kFrame));
    in.SimulateTouch(0, TouchPhase::Ended, close);
    // The pump that closes the ad still returns true; the next one returns false and hands the
    // loop back.
    EXPECT_TRUE(AdNetwork::PumpWhilePaused(kFrame));
    EXPECT_EQ(journal, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(AdNetwork::PumpWhilePaused(kFrame));
}

TEST_F(AdNetworkTest, BannersLoadPayOncePerLoadAndOpenTheirPageWhenClicked) {
    auto banner = BannerView::Create(AdNetwork::kTestBannerId, AdSize::Banner, AdPosition::Top);
    int paid = 0;
    banner->onPaid = [&](const AdValue&) { ++paid; };
    banner->onOpened = [this] { journal.push_back("opened"); };
    banner->onClosed = [this] { journal.push_back("closed"); };
    WatchAppState();
    banner->LoadAd({});
    Step();
    // One frame is shorter than the latency, so the banner is not there yet.
    EXPECT_FALSE(banner->onScreen());
    Wait(0.2f);
    EXPECT_TRUE(banner->onScreen());
    // Kept for the click further down; the banner is still at the top then.
    Rect r = banner->screenRect();
    EXPECT_FLOAT_EQ(r.yMax(), 720);                       // top edge
    EXPECT_FLOAT_EQ(r.center().x, 640);                   // centred
    EXPECT_FLOAT_EQ(r.width / r.height, 320.0f / 50);
    banner->Hide();
    Step(5);
    banner->Show();
    Step(5);
    // Hiding and showing again must not count as a new paid impression; the second LoadAd does.
    EXPECT_EQ(paid, 1);
    banner->LoadAd({});
    Wait(0.2f);
    EXPECT_EQ(paid, 2);

    Click(r.center());
    // One more frame after the click lets the opened page raise its events.
    Step();
    EXPECT_TRUE(net.fullScreenShowing());
    ClickClose();
    // The listeners hear background and foreground here too, although this test does not turn on
    // pausing.
    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "background", "closed", "foreground"}));

    banner->SetPosition(AdPosition::Bottom);
    // Screen y grows upwards, so the bottom edge is 0.
    EXPECT_FLOAT_EQ(banner->screenRect().y, 0);
    banner->Destroy();
    EXPECT_FALSE(banner->onScreen());
    EXPECT_THROW(banner->Show(), AdException);
}

TEST_F(AdNetworkTest, AListenerThatThrowsDoesNotStopTheNetwork) {
    auto ad = Loaded<InterstitialAd>(AdNetwork::kTestInterstitialId);
    ad->onOpened = [] { throw std::runtime_error("game bug"); };
    ad->onClosed = [this] { journal.push_back("closed"); };
    ad->Show();
    Step(3);
    ClickClose();
    // The exception from onOpened is kept away from the engine loop, and the later event is still
    // delivered.
    EXPECT_EQ(journal, (std::vector<std::string>{"closed"}));
}

TEST(AdNetworkStart, AdsOutliveTheirNetworkAsInertObjects) {
    std::shared_ptr<InterstitialAd> ad;
    std::shared_ptr<BannerView> banner;
    {
        Engine engine;
        AdNetwork::Current().Initialize(nullptr);
        InterstitialAd::Load(AdNetwork::kTestInterstitialId, {}, [&](auto a, auto) { ad = a; });
        banner = BannerView::Create(AdNetwork::kTestBannerId, AdSize::Banner, AdPosition::Top);
        engine.Run(60, kFrame);
        ASSERT_TRUE(ad);
    }
    // Asking is allowed and says no, while showing or loading throws.
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_THROW(ad->Show(), AdException);
    EXPECT_THROW(banner->LoadAd({}), AdException);
    EXPECT_THROW(AdNetwork::Current(), AdException);
    // Destroy has to work without a network too, since owners may clean up after the engine has
    // gone.
    ad->Destroy();
    banner->Destroy();
}

// The test pages drawn for real; SK_AD_SHOTS=<folder> also saves them for a look.
TEST_F(AdNetworkTest, PagesAndBannersAreDrawnOverTheGame) {
    Renderer& renderer = engine.GetSystem<Renderer>();
    RenderConfig rc;
    rc.headless = true;
    ASSERT_TRUE(renderer.Open(rc));
    const char* shots = std::getenv("SK_AD_SHOTS");
    PixelBuffer px;
    // Screen coordinates start at the bottom and buffer rows at the top, so y is flipped: in a
    // buffer 720 high, y 4 is row 715.
    auto at = [&](Vec2 p) { return px.Get(static_cast<int>(p.x), px.height - 1 - static_cast<int>(p.y)); };
    auto draw = [&](const char* name) {
        renderer.Render();
        // A failed ASSERT leaves just this lambda, and the test goes on with the pixels it has.
        ASSERT_TRUE(renderer.ReadPixels(px));
        if (shots) renderer.SaveScreenshot(std::string(shots) + "/" + name + ".png");
    };

    auto banner = BannerView::Create(AdNetwork::kTestBannerId, AdSize::Banner, AdPosition::Bottom);
    banner->LoadAd({});
    auto big = BannerView::Create(AdNetwork::kTestBannerId, AdSize::MediumRectangle, AdPosition::Top);
    big->LoadAd({});
    Wait(0.2f);
    draw("banners");
    EXPECT_GT(at(banner->screenRect().center() + Vec2{0, 20}).r, 0.9f);  // the light panel
    EXPECT_GT(at(big->screenRect().min() + Vec2{4, 4}).g, 0.9f);

    auto rewarded = Loaded<RewardedAd>(AdNetwork::kTestRewardedId);
    // Made longer so that after 1.5 s the page is still counting down when it is drawn.
    net.SetAdLength(5);
    rewarded->Show(nullptr);
    Wait(1.5f);
    draw("rewarded");
    EXPECT_LT(at({4, 4}).r, 0.1f);                                 // the dark page covers the banners
    // Sampled 0.3 of the width to the right of the centre: still inside the control, whose edge is
    // at 0.5, but clear of what is drawn in the middle.
    EXPECT_GT(at(net.closeButtonRect().center() + Vec2{net.closeButtonRect().width * 0.3f, 0}).r, 0.85f);
    // Closed before the next Show, as a second full-screen ad would be refused while this one is
    // up.
    ClickClose();

    auto inter = Loaded<InterstitialAd>(AdNetwork::kTestInterstitialId);
    inter->Show();
    Wait(2);
    draw("interstitial");
    EXPECT_LT(at({4, 4}).r, 0.1f);
}

}  // namespace
}  // namespace sk
