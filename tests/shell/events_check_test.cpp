/*
 * Loads the events-check scene on top of the persistent services and checks what it leaves behind:
 * three analytics events in order, a banner impression, an interstitial, and 500 coins for a
 * rewarded video. The fixture registers and loads the scene; the tests then move the engine frame
 * by frame and read the results from the analytics file, the ad network and the player profile.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_registry.h"
#include "platform/render/ui/button.h"
#include "shell/events_check.h"
#include "tests/shell/shell_fixture.h"

namespace sk::shell {
namespace {

using test::ShellTest;

class EventsCheckRun : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The scene is found by name, so it has to be registered before LoadSceneNow below.
        SceneRegistry::Register(kEventsCheckScene, -1, BuildEventsCheck);
        CreatePersistentServices();
        ASSERT_TRUE(engine.LoadSceneNow(kEventsCheckScene));
    }
    void TearDown() override { SceneRegistry::Clear(); }
    void Tap(const char* buttonName) {
        GameObject* b = GameObject::Find(buttonName);
        ASSERT_TRUE(b) << buttonName;
        Vec2 p = b->GetComponent<Button>()->screenRect().center();
        // Press and release each get a frame of their own, so the button sees both phases.
        in.SimulateTouch(1, TouchPhase::Began, p);
        Step();
        in.SimulateTouch(1, TouchPhase::Ended, p);
        Step();
    }
};

TEST_F(EventsCheckRun, AHeadlessRunLeavesItsEventsInTheAnalyticsFile) {
    Step(300);  // 5 s
    std::vector<std::string> seen;
    // The order of the file is kept, so the comparison also catches a repeated or misplaced event.
    // dump() writes the number 1 as 1, but a string would keep its quotes and fail.
    for (auto& j : file.Where("events", "event"))
        seen.push_back(j["name"].get<std::string>() + " " + j["params"][0]["key"].get<std::string>() + "=" +
                       j["params"][0]["value"].dump());
    EXPECT_EQ(seen, (std::vector<std::string>{"LevelStart EventsCheck=1", "LevelWin EventsCheck=1",
                                              "LevelFailed EventsCheck=1"}));
    EXPECT_FALSE(file.Where("impressions", "event", "ad_impression").empty());  // the banner's
}

TEST_F(EventsCheckRun, ItsButtonsShowAnInterstitialAndPayARewardedVideo) {
    Renderer& renderer = engine.GetSystem<Renderer>();
    RenderConfig rc;
    rc.headless = true;
    ASSERT_TRUE(renderer.Open(rc));
    Wait(0.5f);
    // Pictures are saved only when this variable names a folder; the checks run either way.
    const char* shots = std::getenv("SK_AD_SHOTS");
    if (shots) {
        renderer.Render();
        renderer.SaveScreenshot(std::string(shots) + "/events_check.png");
    }

    Tap("b_interstitial");
    EXPECT_TRUE(net.fullScreenShowing());
    ClickClose();
    renderer.Render();
    if (shots) renderer.SaveScreenshot(std::string(shots) + "/loading_panel.png");
    Wait(2.1f);  // the loading panel holds the screen for 2 s
    Tap("b_rewarded");
    ASSERT_TRUE(net.fullScreenShowing());
    // Ads last 1 s here, so 1.1 s plays the video out before it is closed and the reward is due.
    Wait(1.1f);
    ClickClose();
    Wait(0.5f);
    EXPECT_EQ(PlayerProfile::GetInt("coins"), 500);
    renderer.Render();
    if (shots) renderer.SaveScreenshot(std::string(shots) + "/events_check_paid.png");
    EXPECT_EQ(file.Events("Ads").size(), 0u);  // the static call reports nothing; only an AdCaller component does
}

}  // namespace
}  // namespace sk::shell
