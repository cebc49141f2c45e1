/*
 * Sends reports through AnalyticsManager and the event functions that need it, then reads the
 * written lines back from the log files. The manager is reached through a static pointer and
 * appears with StartServices; a level event sent before that is dropped. The player profile
 * remembers which first-time events have gone out.
 */
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_registry.h"
#include "platform/services/impression_analytics.h"
#include "shell/analytics_events.h"
#include "shell/analytics_manager.h"
#include "shell/impression_analytics_start.h"
#include "tests/shell/shell_fixture.h"

namespace sk::shell {
namespace {

using test::ShellTest;

TEST_F(ShellTest, TheThreeReportFormsAreWrittenAtOnce) {
    StartServices();
    AnalyticsManager& a = *AnalyticsManager::inst.get();
    // Three arguments give a key with a text value and one gives no parameters. With two, the
    // second becomes the key and its value is the number 1, so "3" is written as key 3, value 1.
    a.ReportEvent("Ads", "Interstitial", "LocalAds");
    a.ReportEvent("Bare");
    a.ReportEvent("LevelStart", "3");
    auto lines = file.Where("events", "event");  // flushed by each report
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["params"], nlohmann::json::parse(R"([{"key":"Interstitial","type":"string","value":"LocalAds"}])"));
    EXPECT_TRUE(lines[1]["params"].empty());
    EXPECT_EQ(lines[2]["params"], nlohmann::json::parse(R"([{"key":"3","type":"int","value":1}])"));
}

TEST_F(ShellTest, FirstTimeEventsAreReportedOncePerKey) {
    StartServices();
    for (int run = 0; run < 2; ++run) {
        events::FirstTimeSplash();
        // Unlike its two neighbours this one is checked for its result, which is true only on the
        // call that reports.
        EXPECT_EQ(events::FirstStartMenu(), run == 0);
        events::FirstTimeGameplay();
    }
    auto first = file.Events(events::kFirstTimeEvent);
    // Two runs make six calls, and the keys kept in the profile let three through.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]["params"][0]["key"], "Splash");
    EXPECT_EQ(first[1]["params"][0]["key"], "Menu");
    EXPECT_EQ(first[2]["params"][0]["key"], "Gameplay");
    EXPECT_EQ(PlayerProfile::GetInt("SplashFirst"), 1);
    EXPECT_EQ(PlayerProfile::GetInt("Gameplay"), 1);
    EXPECT_EQ(PlayerProfile::GetInt("firstStart"), 1);
}

TEST_F(ShellTest, LevelEventsNameTheActiveSceneAndNeedTheManager) {
    SceneRegistry::Register("7", -1, [] {});
    engine.LoadSceneNow("7");
    events::LevelStart();  // no AnalyticsManager yet: skipped
    StartServices();
    events::LevelStart();
    events::LevelWin();
    events::LevelFailed();
    engine.LoadSceneNow("7");  // a restart reports again; the manager survives the load
    events::LevelStart();
    std::vector<std::string> seen;
    for (auto& j : file.Where("events", "event")) seen.push_back(j["name"].get<std::string>() + " " +
                                                                 j["params"][0]["key"].get<std::string>());
    // LevelStart ran three times but appears twice, as the call before StartServices left nothing.
    // The scene's name is the parameter key.
    EXPECT_EQ(seen, (std::vector<std::string>{"LevelStart 7", "LevelWin 7", "LevelFailed 7", "LevelStart 7"}));
    SceneRegistry::Clear();
}

TEST_F(ShellTest, ASecondAnalyticsManagerRemovesItself) {
    StartServices();
    AnalyticsManager* first = AnalyticsManager::inst.get();
    GameObject* extra = GameObject::Create("AnalyticsManager");
    extra->AddComponent<AnalyticsManager>();
    // The duplicate needs a frame to go away. Counting over all objects then shows that it was
    // removed, not just left out of the static pointer.
    Step();
    EXPECT_EQ(AnalyticsManager::inst.get(), first);
    int managers = 0;
    for (auto& o : engine.objects()) managers += o->GetComponent<AnalyticsManager>() != nullptr;
    EXPECT_EQ(managers, 1);
}

TEST_F(ShellTest, TheImpressionServiceStartsCollectingWithItsUserProperty) {
    StartServices();
    EXPECT_TRUE(Logged("Enabling data collection."));
    EXPECT_TRUE(Logged("Set user properties."));
    ImpressionAnalytics& s = ImpressionAnalytics::Get();
    EXPECT_TRUE(s.collectionEnabled());
    EXPECT_EQ(s.userProperties().at(ImpressionAnalyticsStart::kSignUpMethod), "Google");
}

}  // namespace
}  // namespace sk::shell
