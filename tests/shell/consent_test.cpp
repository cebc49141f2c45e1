// The consent flow of a start: the form is asked for when consent is needed, answered by the
// player, remembered in the settings file and not shown again.
#include <gtest/gtest.h>

#include "platform/render/ui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_registry.h"
#include "platform/scene/time.h"
#include "platform/services/interstitial_ad.h"
#include "shell/consent_dialog.h"
#include "shell/ump_manager.h"
#include "tests/shell/shell_fixture.h"

namespace sk::shell {
namespace {

// Adds two scenes to the shell fixture: one whose UmpManager begins the consent flow, and an empty
// one to leave it for.
class ConsentTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallConsentDialog();
        SceneRegistry::Register("Start", 0, [] { GameObject::Create("ump")->AddComponent<UmpManager>(); });
        SceneRegistry::Register("Other", 1, [] { GameObject::Create("board"); });
    }
    void TearDown() override {
        SceneRegistry::Clear();
        // The form stops time while it is up, so a test that ends behind it would leave later
        // tests frozen.
        Time::SetTimeScale(1);
    }
    // A start of the game: the settings are read again from the file.
    void Start() {
        // What memory holds is dropped first, so whatever is known afterwards came from the file.
        // The dialog is installed again after the consent reset and before the scene loads,
        // because loading the scene begins the flow.
        Settings::Reset();
        Settings::Load(dir + "/settings.json");
        UserConsent::Reset();
        InstallConsentDialog();
        ASSERT_TRUE(engine.LoadSceneNow("Start"));
        Step();
    }
    bool DialogUp() { return GameObject::Find(kConsentDialogName) != nullptr; }
};

TEST_F(ConsentTest, TheAnswerIsKeptAndTheFormNotAskedAgain) {
    struct Case {
        const char* button;
        bool personalised;
    };
    for (Case c : {Case{"b_consentAgree", true}, Case{"b_consentDecline", false}}) {
        SCOPED_TRACE(c.button);
        // Without this the second case would find the answer of the first and show no form.
        std::filesystem::remove(dir + "/settings.json");
        Start();
        EXPECT_EQ(UserConsent::Status(), ConsentStatus::Required);
        ASSERT_TRUE(DialogUp());
        EXPECT_EQ(Time::timeScale(), 0);  // the game waits behind the form
        // The counter only grows over the test, so the checks compare it before and after a load.
        int personalised = net.personalisedLoads();
        InterstitialAd::Load(AdNetwork::kTestInterstitialId, AdRequest{}, [](auto, auto) {});
        EXPECT_EQ(net.personalisedLoads(), personalised);  // not before an answer
        Press(c.button);
        EXPECT_FALSE(DialogUp());
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(UserConsent::Status(), ConsentStatus::Obtained);
        EXPECT_EQ(UserConsent::PersonalisedAdsAllowed(), c.personalised);
        // The ad network reads the answer: only an agreed load may be personalised.
        personalised = net.personalisedLoads();
        InterstitialAd::Load(AdNetwork::kTestInterstitialId, AdRequest{}, [](auto, auto) {});
        EXPECT_EQ(net.personalisedLoads() - personalised, c.personalised ? 1 : 0);

        // The second start has only the saved file to go by, so it shows that the button press
        // stored the answer.
        Start();
        EXPECT_EQ(UserConsent::Status(), ConsentStatus::Obtained);
        EXPECT_FALSE(DialogUp());
        EXPECT_EQ(UserConsent::PersonalisedAdsAllowed(), c.personalised);
    }
}

TEST_F(ConsentTest, AFormGoneUnansweredIsAskedAgainNextStart) {
    Start();
    ASSERT_TRUE(DialogUp());
    // Loading another scene takes the form away without a button press. Time has to run again,
    // while consent stays required and personalised ads stay off.
    ASSERT_TRUE(engine.LoadSceneNow("Other"));
    Step();
    EXPECT_FALSE(DialogUp());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(UserConsent::Status(), ConsentStatus::Required);
    EXPECT_FALSE(UserConsent::PersonalisedAdsAllowed());
    Start();
    EXPECT_TRUE(DialogUp());
}

TEST_F(ConsentTest, NoFormWhenConsentIsNotNeededOrTheUpdateFails) {
    Settings::Set("adConsentRequired", false);
    // Start drops the settings in memory and reads the file, so a value that was only set would be
    // lost.
    ASSERT_TRUE(Settings::Save());
    Start();
    EXPECT_EQ(UserConsent::Status(), ConsentStatus::NotRequired);
    EXPECT_FALSE(DialogUp());
    EXPECT_TRUE(UserConsent::PersonalisedAdsAllowed());

    // The saved file still says that no consent is needed, which would hide the effect of the
    // failed update.
    std::filesystem::remove(dir + "/settings.json");
    // Set before Start, so it has to outlast the consent reset in there.
    UserConsent::SimulateUpdateError("offline");
    Start();
    EXPECT_FALSE(DialogUp());
    EXPECT_EQ(UserConsent::Status(), ConsentStatus::Unknown);
    EXPECT_TRUE(Logged("consent: the consent information update failed: offline"));
}

TEST_F(ConsentTest, AFormIsShownOnceAndNeedsAnUpdateFirst) {
    std::optional<ConsentError> loadError;
    // No update has run yet, so the callback gets an error. It is called before LoadForm returns,
    // as the next line already reads the result.
    UserConsent::LoadForm([&](std::shared_ptr<ConsentForm>, std::optional<ConsentError> e) { loadError = e; });
    EXPECT_TRUE(loadError.has_value());

    UserConsent::RequestInfoUpdate(nullptr);
    std::shared_ptr<ConsentForm> form;
    UserConsent::LoadForm([&](std::shared_ptr<ConsentForm> f, std::optional<ConsentError>) { form = f; });
    ASSERT_NE(form, nullptr);
    int dismissed = 0;
    // Adds one only when the form closes without an error, so the final count of 1 stands for the
    // button press alone.
    form->Show([&](std::optional<ConsentError> e) { dismissed += !e; });
    std::optional<ConsentError> again;
    // The form is still up from the first call. This one gets an error through its own callback
    // and leaves the first callback in place.
    form->Show([&](std::optional<ConsentError> e) { again = e; });
    EXPECT_TRUE(again.has_value());
    Press("b_consentDecline");
    EXPECT_EQ(dismissed, 1);
}

}  // namespace
}  // namespace sk::shell
