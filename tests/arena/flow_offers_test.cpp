/*
 * Checks what a story battle brings besides its payout: the weapon offer at the start, the scroll
 * and weapon chests after a victory, and the videos and interstitials around them. Tests steer a
 * battle through the profile, writing keys such as StoryLevel or DoWeapRew before Load, because
 * the scene picks its offer or chest while loading. They then end the battle through MainConfig or
 * tap buttons by object name, and read the outcome back from the profile and the scene. Offers
 * runs without an ad network of its own; OfferVideos adds a local one and an analytics file on top
 * of it.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "arena/chest_anim_open.h"
#include "arena/controll.h"
#include "arena/content/battle_ads.h"
#include "arena/content/battle_offers.h"
#include "arena/content/battle_scenes.h"
#include "arena/main_config.h"
#include "arena/new_weapon_bonus.h"
#include "arena/reward_weapon_in_game.h"
#include "arena/stats.h"
#include "arena/weapon_collector.h"
#include "arena/weapon_main.h"
#include "platform/scene/time.h"
#include "platform/services/ad_network.h"
#include "platform/services/device.h"
#include "platform/services/network.h"
#include "profile/first_start.h"
#include "platform/render/ui/text.h"
#include "shell/ad_timer.h"
#include "shell/persistent_services.h"
#include "tests/arena/flow_fixture.h"
#include "tests/services/analytics_file.h"
#include "tests/support/local_ads.h"

namespace sk::arena::test {
namespace {

// Story battles as the game loads them, with what they offer besides the payout.
class Offers : public FlowTest {
protected:
    // The first start and the scene registration come before any Load, as the tests load battles
    // by name on a profile that has been through its first start.
    void SetUp() override {
        FlowTest::SetUp();
        RunFirstStart();
        RegisterBattleScenes();
    }
    // Fetches the referee anew, since the one from an earlier Load belongs to the scene just
    // replaced. The asserts end this helper and not the calling test, so a failed load is reported
    // here while the caller runs on.
    void Load(const std::string& scene) {
        ASSERT_TRUE(engine->LoadSceneNow(scene));
        config = MainConfig::Find();
        ASSERT_NE(config, nullptr);
        Step(1);
    }
    // Null covers three cases alike: no such object, an object without the component, and a
    // component that is not showing. Each call looks the offer up again, so a result must not be
    // kept across a step that may close it.
    static rewardWeaponInGame* Offer() {
        GameObject* g = GameObject::Find(rewardWeaponInGame::kObjectName);
        auto* offer = g ? g->GetComponent<rewardWeaponInGame>() : nullptr;
        return offer && offer->shown() ? offer : nullptr;
    }
    // Reads the name off the collector's template and not off a weapon in the fight. It needs a
    // loaded battle with a collector in it, as nothing here is checked for null.
    static std::string TemplateName(int weapon) {
        WeaponCollector* catalogue = WeaponCollector::Find();
        return catalogue->Template(weapon)->GetComponent<WeaponMain>()->weaponName;
    }
    MainConfig* config = nullptr;
};

// All twelve battles share one profile, so the count towards the next offer carries over from load
// to load. The loads that show an offer must be exactly 6, 9 and 12.
TEST_F(Offers, TheFirstWeaponOfferComesInTheSixthStoryBattleAndThenEveryThird) {
    std::vector<int> offered;
    for (int battle = 1; battle <= 12; ++battle) {
        Load(std::to_string(std::min(battle, 17)));
        if (rewardWeaponInGame* offer = Offer()) {
            offered.push_back(battle);
            EXPECT_EQ(Time::timeScale(), 0) << "the fight waits for an answer";
            EXPECT_GE(offer->weaponNum, 15);
            EXPECT_LE(offer->weaponNum, rewardWeaponInGame::LastTemplate(battle));
            EXPECT_TRUE(offer->weapon_icon->transform().Find("weaponPicture"));
        }
        // The loop leaves the offer unanswered, which leaves the time at 0. It is set running by
        // hand so that the next battle does not begin with the clock stopped by this one.
        Time::SetTimeScale(1);
    }
    EXPECT_EQ(offered, (std::vector<int>{6, 9, 12}));
    Load("1multiplayer1v1");
    EXPECT_FALSE(GameObject::Find(rewardWeaponInGame::kObjectName)) << "story battles only";
}

// The upper end follows the scene: 21 for scene 5 and 33 for scene 17, which is 16 more in both.
// Scene 24 still gives 33, so the range stops growing by then.
TEST_F(Offers, TheOfferDrawsFromTheScenesRange) {
    EXPECT_EQ(rewardWeaponInGame::LastTemplate(5), 21);
    EXPECT_EQ(rewardWeaponInGame::LastTemplate(17), 33);
    EXPECT_EQ(rewardWeaponInGame::LastTemplate(24), 33);
    int highest = 0;
    for (int i = 0; i < 25; ++i) {
        // With the count at 2 the very next load brings the offer. It is written again in each
        // round, since otherwise the following loads would have to count up to it first.
        PlayerProfile::SetInt("DoWeapRew", 2);
        Load("5");
        ASSERT_TRUE(Offer());
        EXPECT_LE(Offer()->weaponNum, 21);
        highest = std::max(highest, Offer()->weaponNum);
    }
    // Guards against a draw stuck at the low end. If the seven templates 15 to 21 are equally
    // likely, 25 draws all below 19 have a chance of (4/7)^25, less than one in a million.
    EXPECT_GE(highest, 19);
}

TEST_F(Offers, TakingTheOfferedWeaponPutsItBesideTheHero) {
    PlayerProfile::SetInt("DoWeapRew", 2);
    Load("7");
    rewardWeaponInGame* offer = Offer();
    ASSERT_TRUE(offer);
    // Copied out before the message, because the offer's object is gone one step later and the
    // pointer must not be used after that.
    const int weapon = offer->weaponNum;
    GameObject::Find(rewardWeaponInGame::kObjectName)->SendMessage("CreateWeapon");  // the video's reward
    Step(1);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(GameObject::Find(rewardWeaponInGame::kObjectName));
    const Vec2 hero = GameObject::Find(Stats::kHeroName)->transform().position();
    bool found = false;
    for (GameObject* g : GameObject::FindGameObjectsWithTag("WeaponFree")) {
        auto* main = g->GetComponent<WeaponMain>();
        // The right weapon is recognised by two things together: it lies within 1.5 of the point
        // 4.5 to the right of the hero, and it comes from the same prefab as the drawn template.
        // Position alone could match another free weapon, and the prefab alone could match one
        // lying elsewhere.
        if (main && Vec2::Distance(g->transform().position(), hero + Vec2{4.5f, 0}) < 1.5f &&
            g->prefab() == GameObject::FindIncludingInactive("_WeaponCollector")
                               ->GetComponent<WeaponCollector>()->Template(weapon)->prefab())
            found = true;
    }
    EXPECT_TRUE(found) << "template " << weapon << " lies beside the hero";
    EXPECT_TRUE(GameObject::Find("weaponHere(Clone)")) << "with a pointer";

    // Walking onto it picks it up once the fight has started. The hero's own weapon lies on the
    // same way and would be picked up first: it goes.
    for (GameObject* g : GameObject::FindGameObjectsWithTag("WeaponFree"))
        if (g->GetComponent<WeaponMain>()->weaponName != TemplateName(weapon) &&
            Vec2::Distance(g->transform().position(), hero) < 8)
            Object::Destroy(g);
    InputSystem& in = engine->GetSystem<InputSystem>();
    auto* fighter = config->players[0]->GetComponent<Controll>();
    StepSeconds(3.2f);
    in.SimulateKey(Key::D, true);
    // Asks for the weapon first, since the hand may be empty while the hero walks, and then
    // compares by name with the template.
    auto holds = [&] {
        return fighter->weapon && fighter->weapon->GetComponent<WeaponMain>()->weaponName == TemplateName(weapon);
    };
    // Walks for at most 300 steps and stops as soon as the weapon is in hand, so a missed pickup
    // fails the check below instead of hanging the test.
    for (int i = 0; i < 300 && !holds(); ++i) Step(1);
    in.SimulateKey(Key::D, false);
    EXPECT_TRUE(holds());
}

// Refusing closes the offer, sets the time running again and leaves the count at 0, so the wait
// for the next offer starts from the beginning.
TEST_F(Offers, SayingNoToTheOfferLetsTheFightGoOn) {
    PlayerProfile::SetInt("DoWeapRew", 2);
    Load("7");
    ASSERT_TRUE(Offer());
    Tap(GameObject::Find("b_notNeedWeap"));
    EXPECT_FALSE(GameObject::Find(rewardWeaponInGame::kObjectName));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(PlayerProfile::GetInt("DoWeapRew"), 0);
}

// The same scene is loaded for each level, so the stored StoryLevel alone makes the difference. On
// a scroll level the victory screen exists at once but stays inactive in tempWin until the chest
// is closed; on other levels tempWin stays empty and the panel shows directly.
TEST_F(Offers, TheScrollChestTakesTheVictorysPlaceAtItsLevelsOnly) {
    for (const char* level : {"20", "21", "28"}) {
        const bool scroll = NewWeaponBonusScroll::IsScrollLevel(level);
        PlayerProfile::SetString("StoryLevel", level);
        Load("20");
        EXPECT_EQ(config->victoryMainPrefab == "Dialog", scroll) << level;
        config->Victory();
        Step(1);
        EXPECT_EQ(PlayerProfile::GetIntText("StoryLevel"), std::stoi(level) + 1) << "the level still rises";
        ASSERT_EQ(static_cast<bool>(config->tempWin), scroll) << level;
        if (!scroll) {
            EXPECT_TRUE(config->victoryPanel && config->victoryPanel->activeInHierarchy()) << level;
            continue;
        }
        EXPECT_FALSE(config->tempWin->activeSelf()) << "held back behind the dialog";
        EXPECT_GT(PlayerProfile::GetInt("gold"), 500) << "the victory paid";
        // One wait lets the chest appear, the second comes before its close button is tapped.
        StepSeconds(1.6f);
        GameObject* chest = GameObject::Find("ChestOpenScrollInGame(Clone)");
        ASSERT_TRUE(chest);
        StepSeconds(1.6f);
        Tap(GameObject::Find("b_destroyParent2"));
        EXPECT_FALSE(GameObject::Find("ChestOpenScrollInGame(Clone)"));
        EXPECT_TRUE(config->tempWin->activeSelf());
    }
}

TEST_F(Offers, TheWeaponChestOfLevelFiveIssuesTemplateThreeAndCanEquipIt) {
    EXPECT_EQ(WeaponChestOfStoryScene(5), -20);
    EXPECT_EQ(WeaponChestOfStoryScene(10), -21);
    EXPECT_EQ(WeaponChestOfStoryScene(6), 0);
    PlayerProfile::SetString("StoryLevel", "5");
    Load("5");
    config->Victory();
    StepSeconds(1.6f);
    ASSERT_TRUE(GameObject::Find("ChestOpenInGame(Clone)"));
    EXPECT_EQ(PlayerProfile::GetInt("HaveNewWeap"), 1);
    StepSeconds(1.6f);
    // lastItem holds the number of an item, and the item's code text begins with the template,
    // here 3. The equipped weapon is still "1" at this point, so issuing the weapon does not equip
    // it; the tap on b_equip does.
    EXPECT_EQ(PlayerProfile::ItemCodeText(std::to_string(PlayerProfile::GetInt("lastItem"))), "3;0;0;0;0;0;0;0;0");
    EXPECT_EQ(PlayerProfile::GetString("weapon"), "1");
    Tap(GameObject::Find("b_equip"));
    EXPECT_EQ(PlayerProfile::GetIntText("weapon"), PlayerProfile::GetInt("lastItem"));
    EXPECT_FALSE(GameObject::Find("ChestOpenInGame(Clone)"));
    EXPECT_TRUE(config->tempWin->activeSelf());
}

TEST_F(Offers, AVictoryWhoseDialogIsMissingStillShowsTheVictoryScreen) {
    Load("3");
    // Names a dialog for a scene that has none. Victory must then fall back to showing the panel
    // at once, or the player would be left without any end screen.
    config->victoryMainPrefab = "Dialog";
    config->Victory();
    Step(1);
    EXPECT_FALSE(config->tempWin);
    ASSERT_TRUE(config->victoryPanel);
    EXPECT_TRUE(config->victoryPanel->activeInHierarchy());
}

// The rewarded videos of the battle's offers, watched to the end on the local test network.
class OfferVideos : public Offers {
protected:
    // The ad network is built on the engine, so it comes after the base set-up and goes before the
    // base tear-down.
    void SetUp() override {
        Offers::SetUp();
        ads.emplace(*engine);
    }
    void TearDown() override {
        ads.reset();
        Offers::TearDown();
    }
    void WatchToTheEnd() { ASSERT_TRUE(sk::test::LocalTestAds::WatchToTheEnd(*engine)); }
    void WaitReal(float s) { sk::test::WaitReal(*engine, s); }
    // Optional, so that SetUp can build it from the engine and TearDown can drop it at a chosen
    // moment, ahead of the fixture's other members.
    std::optional<sk::test::LocalTestAds> ads;
    sk::test::AnalyticsFile analytics;  // the battles' events go to a file of the test's own
};

TEST_F(OfferVideos, TheScrollVideoPaysAlthoughItsChestClosesWithTheRequest) {
    PlayerProfile::SetString("StoryLevel", "20");
    Load("20");
    config->Victory();
    StepSeconds(3.2f);
    // Taken after the victory and before the tap, so that the difference of one at the end is the
    // video's payment and not something the battle gave.
    const int scrolls = PlayerProfile::GetInt("scrollUpgrade");
    Tap(GameObject::Find("b_receiveScroll"));
    EXPECT_FALSE(GameObject::Find("ChestOpenScrollInGame(Clone)"));
    WatchToTheEnd();
    EXPECT_EQ(PlayerProfile::GetInt("scrollUpgrade"), scrolls + 1);
}

TEST_F(OfferVideos, TheWeaponVideoPutsTheWeaponDown) {
    PlayerProfile::SetInt("DoWeapRew", 2);
    Load("8");
    ASSERT_TRUE(Offer());
    // Goes through the real button and the video, where the earlier test sends the reward message
    // directly.
    Tap(GameObject::Find("b_receiveWeapon"));
    WatchToTheEnd();
    EXPECT_FALSE(GameObject::Find(rewardWeaponInGame::kObjectName));
    EXPECT_TRUE(GameObject::Find("weaponHere(Clone)"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(OfferVideos, LeavingABattleAsksForAnInterstitialAndReportsIt) {
    Load("3");
    config->PauseStart();
    config->HitButton(GameObject::Find("pauseMenu")->transform().Find("b_exit")->gameObject());
    EXPECT_TRUE(AdNetwork::Current().fullScreenShowing()) << "from the pause menu";
    EXPECT_EQ(analytics.Events("Ads").size(), 1u);
    // The first interstitial has to be over before the second exit, or the check after the victory
    // screen could be met by the ad still showing from the pause menu.
    WatchToTheEnd();
    WaitReal(1);

    config->Victory();
    Step(1);
    config->HitButton(GameObject::Find("victoryMainPrefab")->transform().Find("panel/buttons/b_exit")->gameObject());
    EXPECT_TRUE(AdNetwork::Current().fullScreenShowing()) << "from the victory screen";
    // This local list hides the fixture's ad network of the same name for the rest of the test. It
    // holds both reports, so index 1 is the one from the victory screen.
    auto ads = analytics.Events("Ads");
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[1]["params"][0]["key"], "Interstitial");
}

TEST_F(OfferVideos, SurvivalBreaksForAnInterstitialWhenItsCountdownComesRound) {
    Load("1Survival");
    GameObject* label = GameObject::Find("t_adTimer");
    ASSERT_TRUE(label);
    auto* timer = label->GetComponent<shell::AdTimer>();
    // Puts the countdown 2.5 s before the break instead of playing up to it. One step later the
    // warning is up without an ad; 3 s more pass the mark by about half a second.
    timer->timeTaken = kSurvivalAdBreakSeconds - 2.5f;
    Step(1);
    EXPECT_TRUE(timer->timerText->enabled()) << "the warning shows";
    EXPECT_FALSE(AdNetwork::Current().fullScreenShowing());
    StepSeconds(3);
    EXPECT_TRUE(AdNetwork::Current().fullScreenShowing());
    EXPECT_TRUE(analytics.Events("Ads").empty()) << "only the battles' AdCaller reports";
}

}  // namespace
}  // namespace sk::arena::test
