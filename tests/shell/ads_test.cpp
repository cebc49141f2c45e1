/*
 * Runs the game's advertising code against a controllable ad network and checks loads, full-screen
 * ads, rewards and reports. A typical test calls StartServices, triggers an ad, advances time with
 * Step or Wait, closes the ad with ClickClose and then reads the player profile, the load counter
 * or the logged events. The managers and several ads are held in static members, so what the start
 * depends on, such as the AdsStop flag or the fill rate, is set before StartServices.
 */
#include <gtest/gtest.h>

#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/services/app_open_ad.h"
#include "platform/services/banner_view.h"
#include "platform/services/interstitial_ad.h"
#include "platform/services/rewarded_ad.h"
#include "profile/currency.h"
#include "shell/ad_caller.h"
#include "shell/ad_network_manager.h"
#include "shell/ad_timer.h"
#include "shell/ads_ids.h"
#include "shell/app_open_code.h"
#include "shell/banner_back_scripts.h"
#include "shell/big_banner.h"
#include "shell/rewarded_video_ad_caller.h"
#include "shell/watch_video.h"
#include "tests/shell/shell_fixture.h"

namespace sk::shell {
namespace {

using test::ShellTest;

// Dereferences the static instance without a check, so StartServices has to run first.
AdNetworkManager& Manager() { return *AdNetworkManager::_instance.get(); }

// False both when nothing is showing and when an ad of another format is, so tests that need an
// empty screen ask fullScreenShowing() instead.
bool Showing(AdFormat f) {
    auto ad = AdNetwork::Current().showingAd();
    return ad && ad->format() == f;
}

// Counts the messages a reward screen would answer.
class RewardScreen final : public Component {
public:
    int setResource = 0, doSpin = 0, createWeapon = 0;
    void SetResource() { ++setResource; }
    void DoSpin() { ++doSpin; }
    void CreateWeapon() { ++createWeapon; }
    // Maps message names to the counters, so a sender can reach them by name without knowing this
    // type. The table is static and shared by all instances.
    const MessageTable* messages() const override {
        static const MessageTable t{{"SetResource", &RewardScreen::SetResource},
                                    {"DoSpin", &RewardScreen::DoSpin},
                                    {"CreateWeapon", &RewardScreen::CreateWeapon}};
        return &t;
    }
};

TEST_F(ShellTest, StartUpLoadsEveryFormatOnceTheNetworkIsReady) {
    StartServices();
    EXPECT_TRUE(net.initialized());
    EXPECT_TRUE(net.pauseAppDuringFullScreenAds());
    EXPECT_EQ(net.loadsStarted(), 5);  // banner, interstitial, app-open, medium rectangle, rewarded
    ASSERT_TRUE(AdNetworkManager::bannerView);
    EXPECT_TRUE(AdNetworkManager::bannerView->onScreen());
    EXPECT_EQ(AdNetworkManager::bannerView->position(), AdPosition::Top);
    ASSERT_TRUE(BigBanner::bannerView);
    EXPECT_TRUE(BigBanner::bannerView->loaded());
    EXPECT_FALSE(BigBanner::bannerView->visible());  // loaded hidden
    EXPECT_TRUE(AdNetworkManager::interstitial && AdNetworkManager::interstitial->CanShowAd());
    EXPECT_TRUE(Manager().HasRewardedAvaiable());
    EXPECT_TRUE(Manager()._appOpen->appOpenAd);
    // Once only: the services survive a second call and scene loads.
    CreatePersistentServices();
    Step();
    // A start that ran twice would add a second set of holders and raise this number.
    EXPECT_EQ(engine.objects().size(), 5u);  // three holders, the loading panel and its label
}

TEST_F(ShellTest, AdsStopSwitchesEverythingOff) {
    PlayerProfile::SetInt("AdsStop", 1);
    StartServices();
    EXPECT_FALSE(net.initializeRequested());
    AdNetworkManager& m = Manager();
    // The entry points are called directly, although the start has created no ads, to show that
    // each one copes with the flag by itself.
    m.RequestBanner();
    m.bannerShow();
    m.RequestInterstitial();
    m.ShowInterstialAd();
    m.RequesRewardAd();
    m.ShowRewardAd();
    EXPECT_FALSE(m.HasRewardedAvaiable());
    AdCaller::callads();
    GameObject* button = GameObject::Create("b_video");
    auto* caller = button->AddComponent<RewardedVideoAdCaller>();
    caller->isCoins = true;
    caller->WatchRewardedVideo();
    // Long enough for a delayed load or payout to show up; elsewhere in these tests a load is in
    // after 0.3 to 0.5 s.
    Wait(3);
    EXPECT_EQ(net.loadsStarted(), 0);
    EXPECT_FALSE(AdNetworkManager::bannerView);
    EXPECT_FALSE(net.fullScreenShowing());
    EXPECT_EQ(PlayerProfile::GetInt("coins"), 0);
}

TEST_F(ShellTest, SmallDevicesSwitchAdvertisingOff) {
    struct Case {
        int mb;
        int stopped;
    } cases[] = {{512, 1}, {1024, 1}, {1025, 0}, {0, 0} /* size unknown */};
    // The limit includes 1024 MB, and 1025 is the first size that keeps ads. A size of 0 does not
    // count as small.
    for (const Case& c : cases) {
        // The component writes its verdict into the profile, so a 1 left by the 1024 case would
        // make the 1025 case fail.
        PlayerProfile::SetInt("AdsStop", 0);
        PlayerProfile::SetInt("NoAds", 0);
        Device::SetSystemMemoryOverride(c.mb);
        GameObject* obj = GameObject::Create("AdsIds");
        obj->AddComponent<AdsIds>();
        EXPECT_EQ(PlayerProfile::GetInt("AdsStop"), c.stopped) << c.mb;
        EXPECT_EQ(PlayerProfile::GetInt("NoAds"), c.stopped) << c.mb;
        Object::Destroy(obj);
        Step();
    }
}

TEST_F(ShellTest, ARewardedVideoThatIsNotReadyPaysNothingAndIsRequestedAgain) {
    // With a fill rate of 0 no load brings an ad, yet each attempt still counts in loadsStarted().
    net.SetFillRate(0);
    StartServices();
    int started = net.loadsStarted();
    GameObject* button = GameObject::Create("b_video");
    auto* caller = button->AddComponent<RewardedVideoAdCaller>();
    caller->isCoins = true;
    caller->WatchRewardedVideo();
    EXPECT_EQ(net.loadsStarted(), started + 1);
    EXPECT_FALSE(net.fullScreenShowing());
    Wait(2);
    EXPECT_FALSE(Manager().isreward);
    EXPECT_EQ(PlayerProfile::GetInt("coins"), 0);
    // This is more than a query: finding no ad, it starts another load. The count below is started
    // + 2 only because this call comes before it.
    EXPECT_FALSE(Manager().HasRewardedAvaiable());
    EXPECT_EQ(net.loadsStarted(), started + 2);  // the check asks again too
}

TEST_F(ShellTest, AWatchedVideoPaysOnceAndAClosedOneNothing) {
    StartServices();
    GameObject* button = GameObject::Create("b_video");
    auto* caller = button->AddComponent<RewardedVideoAdCaller>();
    caller->isCoins = true;

    caller->WatchRewardedVideo();  // closed half way
    EXPECT_TRUE(Showing(AdFormat::Rewarded));
    // Half a second is too short to earn the reward, while the 1.1 s of the second viewing is
    // enough.
    Wait(0.5f);
    ClickClose();
    Wait(1);
    EXPECT_EQ(PlayerProfile::GetInt("coins"), 0);
    EXPECT_TRUE(Manager().HasRewardedAvaiable());  // reloaded after the close

    Time::SetTimeScale(0);  // offers often freeze play behind them
    caller->WatchRewardedVideo();  // watched to the end
    Wait(1.1f);
    ClickClose();
    // The time scale is still 0 here, so the payout cannot depend on game time passing. Reading
    // the coins now and again a second later shows that they are paid once and not on every frame.
    Wait(0.3f);
    EXPECT_TRUE(Manager().isreward);
    EXPECT_EQ(PlayerProfile::GetInt("coins"), RewardedVideoAdCaller::kCoins);
    Wait(1);
    EXPECT_EQ(PlayerProfile::GetInt("coins"), RewardedVideoAdCaller::kCoins);
    EXPECT_TRUE(Manager().HasRewardedAvaiable());
}

TEST_F(ShellTest, TheFirstTrueFlagInOrderDecidesTheReward) {
    // Nothing but its name links this object to the caller, so the name has to stay as it is.
    GameObject* screen = GameObject::Create("GetResourcesPlayMode");
    auto* rewards = screen->AddComponent<RewardScreen>();
    // A Ref turns false once its object is destroyed, which the last check relies on; a plain
    // pointer would dangle.
    Ref<GameObject> receive2 = GameObject::Create("b_receive2");
    // In the second case coins is false, so Double decides: SetResource arrives twice, no coins
    // are added, and the scroll flag pays nothing although it is true.
    struct Case {
        bool coins, twice, scroll;
        int coinsPaid, setResource, scrolls;
    } cases[] = {
        {true, true, true, 500, 0, 0},
        {false, true, true, 0, 2, 0},    // the battle payout once more, nothing else
        {false, false, true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // The profile and the screen's counter outlive each button, so they start from 0 again or
        // a case would see the payout of the one before.
        PlayerProfile::SetInt("coins", 0);
        PlayerProfile::SetInt("scrollUpgrade", 0);
        rewards->setResource = 0;
        GameObject* button = GameObject::Create("b_video");
        auto* caller = button->AddComponent<RewardedVideoAdCaller>();
        caller->isCoins = c.coins;
        caller->Double = c.twice;
        caller->isScrollreci = c.scroll;
        // Called directly, which grants the reward without loading or showing an ad.
        caller->VideoWatches();
        Step();
        EXPECT_EQ(PlayerProfile::GetInt("coins"), c.coinsPaid);
        EXPECT_EQ(rewards->setResource, c.setResource);
        EXPECT_EQ(PlayerProfile::GetInt("scrollUpgrade"), c.scrolls);
        Object::Destroy(button);
    }
    Step();
    EXPECT_FALSE(receive2);  // taken away with the doubled payout
}

TEST_F(ShellTest, RewardsForScreensThatAreNotThereDoNothing) {
    int refreshed = 0;
    SetCurrencyDisplay([&] { ++refreshed; });
    GameObject* button = GameObject::Create("b_video");
    auto* caller = button->AddComponent<RewardedVideoAdCaller>();
    for (bool* flag : {&caller->Double, &caller->isSpin, &caller->isweaponRewarded, &caller->isdailyreward}) {
        // Only one flag may be true in a pass, as the first true one in the caller's order would
        // hide the others.
        caller->Double = caller->isSpin = caller->isweaponRewarded = caller->isdailyreward = false;
        *flag = true;
        caller->VideoWatches();
    }
    // The callback refers to the local counter, so it is removed before the test can end.
    SetCurrencyDisplay(nullptr);
    EXPECT_EQ(refreshed, 1);  // the daily reward still refreshes the currencies
    EXPECT_EQ(PlayerProfile::GetInt("coins"), 0);

    GameObject* wheel = GameObject::Create("400.Ruletka");
    auto* spins = wheel->AddComponent<RewardScreen>();
    // The loop leaves this flag set from its last pass; it is cleared so that isSpin alone
    // decides.
    caller->isdailyreward = false;
    caller->isSpin = true;
    caller->VideoWatches();
    EXPECT_EQ(spins->doSpin, 1);
}

TEST_F(ShellTest, ReturningFromAnInterstitialShowsNoAppOpenAdButTheNextFocusGainDoes) {
    StartServices();
    AdCaller::callads();
    EXPECT_TRUE(Showing(AdFormat::Interstitial));
    // The flag marks that the coming return to the game is caused by an ad. Without it, closing
    // the interstitial would count as a normal focus gain and bring up the app-open ad straight
    // away.
    EXPECT_TRUE(Manager().isPausedDuetoAd);
    Wait(0.3f);
    ClickClose();
    Step();
    EXPECT_FALSE(net.fullScreenShowing());
    EXPECT_FALSE(Manager().isPausedDuetoAd);  // consumed by the return
    Wait(0.5f);
    EXPECT_TRUE(AdNetworkManager::interstitial && AdNetworkManager::interstitial->CanShowAd());  // reloaded

    RegainFocus();
    EXPECT_TRUE(Showing(AdFormat::AppOpen));
    Step();
    EXPECT_TRUE(Manager()._appOpen->isShowingAd);
    ClickClose();
    Wait(0.5f);
    EXPECT_FALSE(Manager()._appOpen->isShowingAd);
    EXPECT_TRUE(Manager()._appOpen->appOpenAd);  // loaded again
}

TEST_F(ShellTest, AnAppOpenAdOlderThanFourHoursIsNotShown) {
    struct Case {
        int64_t age;
        bool shown;
    } cases[] = {{4 * 3600 - 60, true}, {4 * 3600, false}, {9 * 3600, false}};
    for (const Case& c : cases) {
        // With the clock fixed, the ad's age comes from the Advance below alone. Each pass loads a
        // new ad after this line, so no age carries over from the case before.
        Clock::Fix(1714564800);
        AppOpen_Code* appOpen = nullptr;
        // The manager lives on between passes, so the services are started in the first one only.
        if (!AdNetworkManager::_instance) StartServices();
        appOpen = Manager()._appOpen.get();
        appOpen->LoadOpenApp();
        Wait(0.3f);
        // An age of 14340 s still shows the ad and exactly 14400 s does not, so the limit leaves
        // out the full four hours.
        Clock::Advance(c.age);
        RegainFocus();
        EXPECT_EQ(Showing(AdFormat::AppOpen), c.shown) << c.age;
        if (net.fullScreenShowing()) ClickClose();
        Step();
    }
}

TEST_F(ShellTest, AppOpenDelayKeepsItOffTheFocusGain) {
    StartServices();
    // An app-open ad is already loaded after the start, so it is this flag that holds it back.
    Manager()._appOpen->APPopendelay = true;
    RegainFocus();
    EXPECT_FALSE(net.fullScreenShowing());
}

TEST_F(ShellTest, AnAdCallerReportsTheInterstitialItAskedFor) {
    StartServices();
    GameObject* panel = AdsIds::instance->loadingPanel.get();
    ASSERT_TRUE(panel);
    struct Case {
        bool reachable;
        bool shown;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        Network::SetOverride(c.reachable ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable);
        GameObject* obj = GameObject::Create("adCaller");
        // Adding the component is enough to ask for the interstitial; the test calls nothing else
        // on it.
        obj->AddComponent<AdCaller>();
        EXPECT_TRUE(panel->activeSelf());  // raised either way
        EXPECT_EQ(Showing(AdFormat::Interstitial), c.shown);
        if (c.shown) ClickClose();
        Wait(2.1f);
        EXPECT_FALSE(panel->activeSelf());  // it lowers itself after 2 s
        Object::Destroy(obj);
        // Gives the closed interstitial time to be replaced before anything asks for the next one.
        Wait(0.5f);
    }
    auto ads = file.Events("Ads");
    // Two callers ran, but only the one whose ad was shown leaves an event.
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0]["params"][0]["key"], "Interstitial");
    EXPECT_EQ(ads[0]["params"][0]["value"], AdNetwork::kName);
}

TEST_F(ShellTest, TheLoadingPanelWaitsInGameTimeAndRestoresTheTimeScale) {
    StartServices();
    GameObject* panel = AdsIds::instance->loadingPanel.get();
    Time::SetTimeScale(0.5f);
    AdCaller::calladSur();  // no panel
    EXPECT_FALSE(panel->activeSelf());
    ClickClose();
    AdCaller::pausecallads();
    EXPECT_TRUE(panel->activeSelf());
    Wait(3);  // 1.5 s of game time
    EXPECT_TRUE(panel->activeSelf());
    // 4.2 s of real time at half speed are 2.1 s of game time, just past the panel's 2 s.
    Wait(1.2f);
    EXPECT_FALSE(panel->activeSelf());
    // The panel leaves the scale at 1, not at the 0.5 that was set before it came up.
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(ShellTest, PaidEventsReportTheImpressionInDollarsAndTheRevenueInItsOwnCurrency) {
    // Set before the start, because the banner comes on screen during it and reports its payment
    // with this value.
    net.SetPaidValue({1234567, "EUR"});
    StartServices();
    AdCaller::calladSur();
    Step(2);
    ClickClose();

    auto impressions = file.Where("impressions", "event", "ad_impression");
    // The medium rectangle is loaded too, but it stays hidden and so reports no impression.
    ASSERT_EQ(impressions.size(), 2u);  // the standard banner, then the interstitial
    for (auto& j : impressions) {
        const auto& p = j["params"];
        ASSERT_EQ(p.size(), 3u);
        EXPECT_EQ(p[0]["key"], "ad_platform");
        EXPECT_EQ(p[0]["value"], AdNetwork::kName);
        EXPECT_EQ(p[1]["key"], "value");
        EXPECT_EQ(p[1]["type"], "float");
        // 1234567 micros divided by a million are 1.234567. The tolerance is far below what a
        // float can hold, so the number has to travel as a double although its type is written as
        // "float".
        EXPECT_NEAR(p[1]["value"].get<double>(), 1.234567, 1e-12);
        EXPECT_EQ(p[2], nlohmann::json::parse(R"({"key":"currency","type":"string","value":"USD"})"));
    }
    // Revenue events can still be waiting in a buffer, so they are written out before the file is
    // read.
    AnalyticsLog::Flush();
    auto revenue = file.Where("events", "revenue");
    ASSERT_EQ(revenue.size(), 2u);
    EXPECT_EQ(revenue[0]["format"], "banner");
    EXPECT_EQ(revenue[1]["format"], "interstitial");
    EXPECT_EQ(revenue[1]["micros"], 1234567);
    EXPECT_EQ(revenue[1]["currency"], "EUR");
    EXPECT_EQ(revenue[1]["placement"], "");
}

TEST_F(ShellTest, TheMediumRectangleObeysNoAdsAndPausesTheAppOpenAdWhenClicked) {
    StartServices();
    BigBanner& big = *BigBanner::instance.get();
    big.bannerBigBannerShow();
    Step(2);
    EXPECT_TRUE(BigBanner::bannerView->onScreen());
    EXPECT_TRUE(Logged("BigBanner view paid 1500 USD."));
    EXPECT_EQ(file.Where("impressions", "event", "ad_impression").size(), 2u);

    // The touch begins and ends on the same point with a frame between, so that both phases are
    // seen and count as a click.
    Vec2 p = BigBanner::bannerView->screenRect().center();
    in.SimulateTouch(0, TouchPhase::Began, p);
    Step();
    in.SimulateTouch(0, TouchPhase::Ended, p);
    Step(2);
    EXPECT_TRUE(Manager().isPausedDuetoAd);
    ClickClose();
    EXPECT_FALSE(net.fullScreenShowing());  // the return does not bring the app-open ad

    PlayerProfile::SetInt("NoAds", 1);
    // With NoAds set even the hide call is ignored, so a rectangle that is already up stays
    // visible. The request below starts no load either.
    big.bannerBigBannerHide();
    EXPECT_TRUE(BigBanner::bannerView->visible());
    int started = net.loadsStarted();
    big.RequestBanner();
    EXPECT_EQ(net.loadsStarted(), started);
}

TEST_F(ShellTest, NetworkErrorsNeverReachTheGame) {
    StartServices();
    AdNetworkManager& m = Manager();
    // Destroy leaves the static pointer set, so the calls below get past a null check and reach a
    // dead ad.
    AdNetworkManager::bannerView->Destroy();          // every banner call now throws inside
    AdNetworkManager::interstitial->Destroy();
    m.bannerShow();
    m.bannerHide();
    m.BannerTop();
    m.ShowInterstialAd();
    BigBanner::bannerView->Destroy();
    BigBanner::instance->bannerBigBannerShow();
    // A show that failed must not leave this flag set, or the next real focus gain would lose its
    // app-open ad.
    EXPECT_FALSE(m.isPausedDuetoAd);
    EXPECT_FALSE(net.fullScreenShowing());
    m.RequestBanner();                                // a fresh banner replaces the broken one
    Wait(0.3f);
    EXPECT_TRUE(AdNetworkManager::bannerView->onScreen());
}

TEST_F(ShellTest, WatchVideoFlagsAVideoThatCanBeWatched) {
    // No rewarded ad is ready after this start. The rate goes back to 1 afterwards, so the load
    // asked for by the first check succeeds.
    net.SetFillRate(0);
    StartServices();
    net.SetFillRate(1);
    GameObject* obj = GameObject::Create("watch");
    auto* w = obj->AddComponent<WatchVideo>();
    // The flag is static, so it is cleared before use and again at the end for other tests.
    WatchVideo::ischeckWatchvedio = false;
    w->CallRewardedAd();
    EXPECT_FALSE(WatchVideo::ischeckWatchvedio);
    Wait(0.3f);  // the check asked for a new one
    w->CallRewardedAd();
    EXPECT_TRUE(WatchVideo::ischeckWatchvedio);
    WatchVideo::ischeckWatchvedio = false;
}

TEST_F(ShellTest, TheAdTimerCountsDownTheLastThreeSeconds) {
    GameObject* obj = GameObject::Create("adTimer");
    auto* label = obj->AddComponent<Text>();
    label->SetEnabled(false);
    GameObject* panel = GameObject::Create("panel");
    auto* timer = obj->AddComponent<AdTimer>();
    timer->timerText = label;
    timer->panel = panel;
    timer->timeToWait = 5;
    // 3.1 s are left at this point, just outside the three-second countdown, so the label is still
    // off.
    Wait(1.9f);
    EXPECT_FALSE(label->enabled());
    EXPECT_TRUE(panel->activeSelf());
    Wait(0.5f);  // 2.4 s: 2.6 s left
    EXPECT_TRUE(label->enabled());
    // The 2.6 s left are cut down to 2, not rounded to 3.
    EXPECT_EQ(label->text, "Show Ad in: 2");
    EXPECT_FALSE(panel->activeSelf());
    // 5.1 s have passed in all, so the timer has wrapped and stands near 0.1 s.
    Wait(2.7f);  // past 5 s: both hidden, counting again from 0
    EXPECT_FALSE(label->enabled());
    EXPECT_LT(timer->timeTaken, 1);
}

TEST_F(ShellTest, TheBannerBackdropTakesTheTopLeftAndMovesThePauseButton) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* back = GameObject::Create("bannerBack", &canvas->transform());
    auto* rt = back->AddComponent<RectTransform>();
    GameObject* pause = GameObject::Create("ButtonPause", &canvas->transform());
    auto* prt = pause->AddComponent<RectTransform>();
    back->AddComponent<BannerBackScripts>();
    // The backdrop does its layout in a frame, after both objects are in the canvas; the pause
    // button is not handed to it.
    Step();
    EXPECT_EQ(rt->sizeDelta, Vec2(333.76f, 55));
    EXPECT_EQ(rt->anchorMin, Vec2(0, 1));
    EXPECT_EQ(rt->pivot, Vec2(0, 1));
    // Anchor and pivot in the top right corner make the position an offset from there: 18 to the
    // left and 10 down.
    EXPECT_EQ(prt->anchorMax, Vec2(1, 1));
    EXPECT_EQ(prt->pivot, Vec2(1, 1));
    EXPECT_EQ(prt->anchoredPosition, Vec2(-18, -10));
}

}  // namespace
}  // namespace sk::shell
