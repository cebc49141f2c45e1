// The small components of the menu and of the battle's online-unlock notice.
#include "arena/main_config.h"
#include "menu/main/button_zfix.h"
#include "menu/main/canvas_main_menu.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "menu/main/menu_decorations.h"
#include "menu/main/red_marker.h"
#include "menu/main/timed_reveals.h"
#include "arena/text_online_unlocked.h"
#include "menu/refusal_notice.h"
#include "platform/scene/time.h"
#include "tests/menu/menu_fixture.h"

namespace sk::menu::test {
namespace {

using Components = MenuTest;

// The notice must hold for 2.4 s and then sink. The end value fits a sink of 1.5 units a second
// that begins about 2.5 s in: at 3.4 s it has run 0.9 s, so y is near -1.35.
TEST_F(Components, TheOnlineUnlockNoticeShowsThenSinks) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* notice = GameObject::Create("t_onlineUnlocked", &holder->transform());
    // The start is far off on purpose: the first check passes only if the component itself moves
    // the notice to its parent's origin.
    notice->transform().SetLocalPosition({0, 999});
    notice->AddComponent<arena::textOnlineUnlocked>();
    Step(1);
    EXPECT_EQ(notice->transform().localPosition(), (Vec2{0, 0}));
    StepSeconds(2.4f);
    EXPECT_EQ(notice->transform().localPosition().y, 0);
    StepSeconds(1.0f);
    EXPECT_NEAR(notice->transform().localPosition().y, -1.5f * 0.9f, 0.05f);
}

TEST_F(Components, ARefusalShowsItsReasonBrieflyAndANewOneReplacesIt) {
    ShowRefusal(NotEnough("gems"));
    Step(1);
    EXPECT_EQ(ShownRefusal(), "Not enough gems");
    // The second refusal comes one frame after the first, while that is still up, so the check
    // below fails if the two queue or add up.
    ShowRefusal(NotEnough("gold"));
    Step(1);
    EXPECT_EQ(ShownRefusal(), "Not enough gold");
    Time::SetTimeScale(0);  // a paused screen still lets it go
    StepSeconds(1.7f);
    EXPECT_EQ(ShownRefusal(), "");
    Time::SetTimeScale(1);
}

TEST_F(Components, TheBattleTellsTheMenuAboutTrainingAndTheMultiplayerUnlock) {
    SceneRegistry::Clear();
    arena::RegisterBattleScenes();
    RegisterMainMenu();
    Veteran("10");
    ASSERT_TRUE(engine->LoadSceneNow("10"));
    Step(5);
    arena::MainConfig::Find()->Victory();
    Step(2);
    GameObject* notice = GameObject::Find("t_onlineUnlocked");
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->GetComponent<arena::textOnlineUnlocked>(), nullptr);
    EXPECT_EQ(notice->transform().localPosition(), (Vec2{0, 0}));
    EXPECT_EQ(PlayerProfile::GetInt("showOnline"), 1);

    ASSERT_TRUE(engine->LoadSceneNow("TrainingRoom"));
    Step(5);
    GameObject* exit = GameObject::FindIncludingInactive("b_exit");
    ASSERT_NE(exit, nullptr);
    // The press only raises the flag and asks for the menu. The flag is therefore read before any
    // frame runs, and again after three frames, when the menu has started and cleared it.
    arena::MainConfig::Find()->HitButton(exit);
    EXPECT_TRUE(Menu::isTraining);
    Step(3);
    EXPECT_EQ(engine->sceneName(), "MainMenu");
    EXPECT_FALSE(Menu::isTraining) << "set by the training room's exit, cleared by the menu's start";
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Components, TheCanvasMenuColoursAndPlacesByTheButtonsName) {
    GameObject* root = GameObject::Create("canvasMenu");
    auto image = [&](const char* name) {
        // Every picture starts pinned at the same middle spot, so the differing positions checked
        // later can only come from the menu.
        GameObject* g = RectTransform::CreatePinned(name, &root->transform(), {0.5f, 0.5f}, {0, 0}, {50, 50});
        return g->AddComponent<Image>();
    };
    for (const char* n : {"b_shop", "b_story", "b_online", "b_items", "b_weapon", "b_character", "b_craft", "bb_training",
                          "bb_story", "bb_endless", "bb_endless2", "bb_story2", "bb_training2"})
        image(n);
    GameObject* firstMode = GameObject::Create("modePanel");
    GameObject* scroll = GameObject::Create("ScrollViewWeapon");
    auto* menu = root->AddComponent<MainMenu>();
    menu->GameModes = {firstMode};
    // The buttons, the mode panel and the scroll view all exist before the menu's first frame.
    // That frame hides the panels listed in GameModes.
    Step(1);
    EXPECT_FALSE(firstMode->activeSelf());

    // The chosen button turns white and the others of its row take the row's colour, orange here.
    // CharacterMode does the same for its own row and also shows the scroll view for weapons and
    // hides it for crafting.
    menu->ModeType("b_online");
    EXPECT_EQ(GameObject::Find("b_online")->GetComponent<Image>()->color, Color::White());
    EXPECT_EQ(GameObject::Find("b_shop")->GetComponent<Image>()->color, Color(1, 0.7f, 0, 1));
    menu->CharacterMode("b_craft");
    EXPECT_FALSE(scroll->activeSelf());
    EXPECT_EQ(GameObject::Find("b_craft")->GetComponent<Image>()->color, Color(1, 0.5f, 0, 1));
    menu->CharacterMode("b_weapon");
    EXPECT_TRUE(scroll->activeSelf());

    // One call moves the chosen button and its rival, recolours their "2" partners and sets the
    // scene name that StartGame loads.
    menu->SingleType("bb_training");
    EXPECT_EQ(GameObject::Find("bb_training")->GetComponent<RectTransform>()->anchoredPosition, (Vec2{-31, 140}));
    EXPECT_EQ(GameObject::Find("bb_story")->GetComponent<RectTransform>()->anchoredPosition, (Vec2{107, 250}));
    EXPECT_EQ(GameObject::Find("bb_training2")->GetComponent<Image>()->color, Color(1, 0, 0.3f, 1));
    EXPECT_EQ(GameObject::Find("bb_story2")->GetComponent<Image>()->color, Color(0.6f, 0, 0.8f, 1));
    EXPECT_EQ(menu->sceneName, "TrainingRoom");
    menu->StartGame();
    Step(1);
    EXPECT_EQ(engine->sceneName(), "TrainingRoom");
}

// The start scale of 2 is the bottom of the pulse and 1.2 times it, 2.4, the top. The second frame
// must be smaller than the first, so the pulse sets out from above the start scale.
TEST_F(Components, ThePulseRunsBetweenTheStartScaleAndItsTopShrinkingFirst) {
    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalScale({2, 2});
    b->AddComponent<ButtonZfix>();
    Step(1);
    float first = b->transform().localScale().x;
    Step(1);
    EXPECT_LT(b->transform().localScale().x, first);
    // The bounds start outside the possible range, so the first sample replaces both. The 900
    // frames are 15 s, enough to meet both ends.
    float lo = 10, hi = 0;
    for (int i = 0; i < 900; ++i) {
        Step(1);
        lo = std::min(lo, b->transform().localScale().x);
        hi = std::max(hi, b->transform().localScale().x);
    }
    EXPECT_NEAR(lo, 2.0f, 1e-3f);
    EXPECT_NEAR(hi, 2.4f, 1e-3f);
}

TEST_F(Components, ARedMarkerGoesWithTheLastWatchedObjectAndTakesItsGift) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* gift = GameObject::Create("gift");
    GameObject* dot = GameObject::Create("dot");
    auto* marker = dot->AddComponent<redMarker>();
    marker->objects = {a, b};
    marker->gift = gift;
    // With the watched objects gone, the timer runs from 1: after 0.3 s it is at 0.7 and the
    // marker stays, after 0.6 s it is at 0.4 and the marker goes with its gift.
    marker->timer = 1;
    Object::Destroy(a);
    Object::Destroy(b);
    StepSeconds(0.3f);
    EXPECT_TRUE(Ref<GameObject>(dot).get()) << "it waits until its timer falls below 0.5";
    StepSeconds(0.3f);
    EXPECT_EQ(GameObject::Find("dot"), nullptr);
    EXPECT_EQ(GameObject::Find("gift"), nullptr);

    // This marker moves itself up to its grandparent, so destroying its first parent no longer
    // takes it along as a child. It has to notice the loss and remove itself.
    GameObject* grand = GameObject::Create("grand");
    GameObject* parent = GameObject::Create("parent", &grand->transform());
    GameObject* hanging = GameObject::Create("hanging", &parent->transform());
    hanging->AddComponent<onRedMarker>();
    Step(1);
    EXPECT_EQ(hanging->transform().parent(), &grand->transform());
    Object::Destroy(parent);
    Step(2);
    EXPECT_EQ(GameObject::Find("hanging"), nullptr);
}

TEST_F(Components, TimedRevealsHideAndComeBack) {
    GameObject* exit = GameObject::Create("exit");
    exit->AddComponent<ExitButtonShow>()->timer = 1;
    // The first frame hides the button by moving it to x 999. When the timer ends it returns to
    // its old place and the component removes itself, so it runs once.
    Step(1);
    EXPECT_EQ(exit->transform().position().x, 999);
    engine->SetTimeScale(0);  // it counts real time
    StepSeconds(1.1f);
    EXPECT_EQ(exit->transform().position().x, 0);
    EXPECT_EQ(exit->GetComponent<ExitButtonShow>(), nullptr);
    engine->SetTimeScale(1);

    GameObject* effect = GameObject::Create("effect");
    auto* spawner = effect->AddComponent<InstantiatePrefab>();
    GameObject* target = GameObject::Create("target");
    target->transform().SetPosition({3, 4});
    // The message hands over the target by method name, and the effect jumps to the target's
    // position. It then lives for about four seconds and destroys itself.
    effect->SendMessage("DoScript", target);
    Step(1);
    EXPECT_EQ(effect->transform().position(), (Vec2{3, 4}));
    (void)spawner;
    StepSeconds(4.1f);
    EXPECT_EQ(GameObject::Find("effect"), nullptr);
}

TEST_F(Components, RockingTurnsOneWayRisingAndBackFalling) {
    GameObject* g = GameObject::Create("rock");
    auto* rock = g->AddComponent<rotatePingPongZ>();
    // Half a period is 1 s: the rotation passes 30 degrees in the first second and comes back to
    // within 3 degrees of zero in the next.
    rock->maxTime = 1;
    rock->speed = 90;
    StepSeconds(1.0f);
    float top = g->transform().localRotation();
    EXPECT_GT(top, 30);
    StepSeconds(1.0f);
    EXPECT_NEAR(g->transform().localRotation(), 0, 3);
}

}  // namespace
}  // namespace sk::menu::test
