/*
 * Walks the start scene from the policy gate through the consent form and the splash to MainMenu.
 * The fixture registers both scenes, makes UrlOpener record links, and starts the services; the
 * tests then press buttons by name and let time pass. What was accepted is kept in the player
 * profile and the settings, which outlive a scene load, so loading the start scene again acts as
 * the next start of the game.
 */
#include <gtest/gtest.h>

#include "platform/render/ui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_registry.h"
#include "platform/services/application.h"
#include "platform/services/url_opener.h"
#include "shell/analytics_events.h"
#include "shell/consent_dialog.h"
#include "shell/dont_destroy_on_load_script.h"
#include "shell/first_scene.h"
#include "shell/translate_languages.h"
#include "tests/shell/shell_fixture.h"

namespace sk::shell {
namespace {

class FirstSceneTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        SceneRegistry::Register("MainMenu", 1, [] { GameObject::Create("menuBoard"); });
        RegisterFirstScene();
        UrlOpener::SetRecordOnly(true);
        UrlOpener::ClearRecorded();
        StartServices();
    }
    // Scenes, link recording and the quit request are static state that outlives the fixture, so
    // they are put back for the next test.
    void TearDown() override {
        SceneRegistry::Clear();
        UrlOpener::SetRecordOnly(false);
        Application::CancelQuit();
    }
    bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    size_t SplashReports() {
        size_t n = 0;
        // Counts only first-time events whose first parameter is Splash; the comparison adds 1 or
        // 0.
        for (auto& e : file.Events(events::kFirstTimeEvent)) n += e["params"][0]["key"] == "Splash";
        return n;
    }
};

TEST_F(FirstSceneTest, TheGateHoldsTheSplashUntilAcceptedAndNeverShowsAgain) {
    ASSERT_TRUE(engine.LoadSceneNow(kFirstScene));
    Step();
    EXPECT_TRUE(Shown("PolicyPanel"));
    EXPECT_FALSE(Shown("SplashPanel"));
    Wait(5);
    EXPECT_EQ(engine.sceneName(), kFirstScene);  // the splash waits behind the gate

    Press("b_policy");
    EXPECT_EQ(UrlOpener::recorded().size(), 1u);
    Press("b_accept");
    EXPECT_EQ(PlayerProfile::GetInt("PolicyPanel"), 1);
    EXPECT_FALSE(Shown("PolicyPanel"));
    EXPECT_TRUE(Shown("SplashPanel"));
    // The consent form comes over the splash, which waits for the answer.
    ASSERT_TRUE(Shown(kConsentDialogName));
    Wait(5);
    EXPECT_EQ(engine.sceneName(), kFirstScene);
    Press("b_consentAgree");
    EXPECT_FALSE(Shown(kConsentDialogName));
    // The splash starts counting once the consent is answered: after about 3.2 s it is still up,
    // and half a second later MainMenu has taken over.
    Wait(3.2f);
    EXPECT_EQ(engine.sceneName(), kFirstScene);
    Wait(0.5f);
    EXPECT_EQ(engine.sceneName(), "MainMenu");
    EXPECT_EQ(SplashReports(), 1u);

    // The next start goes straight to the splash, and the hand-over is counted only once ever.
    ASSERT_TRUE(engine.LoadSceneNow(kFirstScene));
    Step();
    EXPECT_FALSE(Shown("PolicyPanel"));
    EXPECT_TRUE(Shown("SplashPanel"));
    EXPECT_FALSE(Shown(kConsentDialogName));
    Wait(3.6f);
    EXPECT_EQ(engine.sceneName(), "MainMenu");
    EXPECT_EQ(SplashReports(), 1u);
}

TEST_F(FirstSceneTest, ExitQuitsWithoutAccepting) {
    ASSERT_TRUE(engine.LoadSceneNow(kFirstScene));
    Step();
    Press("b_exit");
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(PlayerProfile::GetInt("PolicyPanel"), 0);
}

TEST_F(FirstSceneTest, TheSplashOutsideTheStartSceneDoesNothing) {
    // The same splash component runs in a scene with another name and index; it must neither load
    // MainMenu nor mark SplashFirst.
    SceneRegistry::Register("Elsewhere", 5, [] { GameObject::Create("splash")->AddComponent<translateLanguages>(); });
    ASSERT_TRUE(engine.LoadSceneNow("Elsewhere"));
    Wait(4);
    EXPECT_EQ(engine.sceneName(), "Elsewhere");
    EXPECT_EQ(PlayerProfile::GetInt("SplashFirst"), 0);
    EXPECT_EQ(SplashReports(), 0u);
}

TEST_F(FirstSceneTest, TheMusicSurvivesLoadsAndStaysSingle) {
    // With the policy accepted and a consent answer stored, even a refusal, no dialog holds the
    // splash back.
    PlayerProfile::SetInt("PolicyPanel", 1);
    Settings::Set("adConsentPersonalised", false);
    ASSERT_TRUE(engine.LoadSceneNow(kFirstScene));
    Step();
    ASSERT_TRUE(engine.LoadSceneNow(kFirstScene));  // built again: its new music gives way
    Step();
    Wait(3.6f);
    EXPECT_EQ(engine.sceneName(), "MainMenu");
    int music = 0;
    // An object already marked for destruction may still be listed, so it is left out of the
    // count.
    for (auto& o : engine.objects()) music += o->name == kMainMusicName && !o->destroyPending();
    EXPECT_EQ(music, 1);
}

}  // namespace
}  // namespace sk::shell
