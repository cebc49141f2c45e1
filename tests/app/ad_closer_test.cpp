// The measuring tools' hand on a full-screen advertisement: it waits out the countdown as a
// player does, then taps the close button, and the game runs on.
#include "app/ad_closer.h"

#include <gtest/gtest.h>

#include "platform/input/input_system.h"
#include "platform/scene/engine.h"
#include "platform/services/ad_network.h"
#include "platform/services/clock.h"
#include "platform/services/interstitial_ad.h"
#include "platform/services/rewarded_ad.h"

namespace sk::app {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(AdCloser, ClosesAnInterstitialOrARewardedVideoOnceItsCountdownHasRunOut) {
    // Holds the clock at one instant; Release at the end undoes it, since the clock is not part of
    // this test's engine.
    Clock::Fix(1714564800);
    Engine engine;
    InputSystem& input = engine.GetSystem<InputSystem>();
    AdNetwork& net = AdNetwork::Current();
    net.SetLoadLatency(0.1f);
    net.SetAdLength(2);
    net.SetPauseAppDuringFullScreenAds(true);
    net.Initialize(nullptr);
    engine.Run(1, kFrame);
    AdCloser closer;
    // The closer acts on the input first, then either the paused advertisement or the game gets
    // the frame's time, not both.
    auto frame = [&] {
        closer.Frame(input);
        if (!AdNetwork::PumpWhilePaused(kFrame)) engine.Frame(kFrame);
    };
    for (bool rewarded : {false, true}) {
        int earned = 0;
        std::shared_ptr<FullScreenAd> shown;
        if (rewarded) {
            RewardedAd::Load(AdNetwork::kTestRewardedId, {}, [&](std::shared_ptr<RewardedAd> ad, auto) {
                if (ad) ad->Show([&](const AdReward&) { ++earned; });
                shown = ad;
            });
        } else {
            InterstitialAd::Load(AdNetwork::kTestInterstitialId, {}, [&](std::shared_ptr<InterstitialAd> ad, auto) {
                if (ad) ad->Show();
                shown = ad;
            });
        }
        // Up to 30 frames, 0.5 s, for a load set to take 0.1 s.
        for (int i = 0; i < 30 && !net.fullScreenShowing(); ++i) frame();
        ASSERT_TRUE(net.fullScreenShowing()) << rewarded;
        int frames = 0;
        // 600 frames are 10 s, so an advertisement that never closes ends in a failed check
        // instead of an endless loop.
        while (net.fullScreenShowing() && frames < 600) {
            frame();
            ++frames;
        }
        // 2.0 s are 120 frames and 2.1 s are 126, which leaves the closer about six frames to get
        // the advertisement closed.
        EXPECT_GE(frames * kFrame, 2.0f) << "left open while it counts down";
        EXPECT_LE(frames * kFrame, 2.1f) << "closed as soon as it may be";
        EXPECT_EQ(earned, rewarded ? 1 : 0) << "a rewarded video pays, being watched to the end";
        const long before = engine.frameCount();
        frame();
        frame();
        // The frame helper runs the engine only when PumpWhilePaused returns false, so two more
        // counted frames mean that the pause has ended.
        EXPECT_EQ(engine.frameCount(), before + 2) << "the game runs again";
    }
    Clock::Release();
}

}  // namespace
}  // namespace sk::app
