// The menu's start, its board and the launch of battles.
#include <set>

#include "menu/main/content/duel_invitation.h"
#include "menu/main/content/menu_art.h"
#include "tests/menu/menu_fixture.h"
#include "platform/physics/collider.h"
#include "platform/render/ui/input_field.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui/text.h"
#include "platform/scene/time.h"
#include "shell/pop_up_panel_script.h"

namespace sk::menu::test {
namespace {

// Plays the menu as a player would: a test prepares the profile, opens the menu, taps buttons by
// name and reads the outcome from the profile, from object positions or from the scene's name.
// Scene changes are looked at after a step. A Menu reference lasts only as long as its scene, so
// tests take a new one after reopening. TextOf accepts either kind of text component and answers a
// missing object with a marker, so the comparison fails readably instead of crashing on null.
std::string TextOf(const char* name) {
    GameObject* g = GameObject::Find(name);
    if (!g) return "<missing>";
    if (auto* t = g->GetComponent<Text>()) return t->text;
    if (auto* t = g->GetComponent<TextMesh>()) return t->text;
    return "<no text>";
}

using Board = MenuTest;

TEST_F(Board, FirstVisitWritesTheProfileShowsTheHintAndOnlyPlayIsPressable) {
    Open();
    EXPECT_EQ(PlayerProfile::GetInt("firstStart"), 1);
    EXPECT_EQ(TextOf("CoinText"), "500");
    EXPECT_EQ(TextOf("DiamondText"), "5");
    EXPECT_EQ(TextOf("t_rankPlace"), "99");
    ASSERT_NE(GameObject::Find("tutrialPanel"), nullptr);
    Tap("b_shop");
    EXPECT_EQ(BoardX(), 0) << "the shop tab must wait for the first battle";

    // If the second visit wrote the starting values again, this would be back at 500.
    PlayerProfile::SetInt("gold", 777);  // a later visit changes no first-start value
    Open();
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 777);
    EXPECT_EQ(GameObject::Find("tutrialPanel"), nullptr);
    Tap("b_shop");
    EXPECT_EQ(BoardX(), -100);
    EXPECT_EQ(GameObject::Find("bg_buttonMain")->transform().position().x, GameObject::Find("b_shop")->transform().position().x);
}

TEST_F(Board, EveryTabMovesTheBoardToItsScreen) {
    Veteran("30");
    Open();
    // The story tab comes last because 0 is also where the board starts; only after another screen
    // does it prove a move.
    const std::pair<const char*, float> tabs[] = {{"b_shop", -100}, {"b_online", 100}, {"b_items", 200}, {"b_info", 300},
                                                  {"b_spinMenu", 400}, {"b_achievements", 500}, {"b_story", 0}};
    for (auto [tab, x] : tabs) {
        Tap(tab);
        EXPECT_EQ(BoardX(), x) << tab;
        EXPECT_EQ(GameObject::Find("Menu")->transform().localPosition().y, 0) << tab;
    }
    // Inner boards slide by y.
    Tap("b_items");
    const std::pair<const char*, float> pages[] = {{"b_character", 100}, {"b_craft", 200}, {"b_skin", 300}, {"b_weapons", 0}};
    for (auto [tab, y] : pages) {
        Tap(tab);
        EXPECT_EQ(Local("ItemMenus").y, y) << tab;
    }
    Tap("b_shop");
    Tap("b_chests");
    EXPECT_EQ(Local("ShopMenu").y, 100);
}

// At level 19 the story scene is a random draw rather than the level's own number. The two ways of
// drawing have different upper ends, so their results are gathered in separate sets.
TEST_F(Board, StoryBeyondSeventeenDrawsFromEighteenToTwentyFourOnStartAndToTwentyTwoByArrow) {
    std::set<int> atStart, byArrow;
    for (uint64_t s = 1; s <= 30; ++s) {
        seed = s;
        Restart();
        Veteran("19");
        Menu& menu = Open();
        atStart.insert(std::stoi(menu.sceneNameLoad));
        for (int i = 0; i < 6; ++i) {
            // Three steps go once round the three modes and end on the story again with a new
            // draw. Reading the name in between would make stoi throw on "TrainingRoom".
            for (int k = 0; k < 3; ++k) menu.StoryModeType(1);
            byArrow.insert(std::stoi(menu.sceneNameLoad));
        }
    }
    EXPECT_GE(*atStart.begin(), 18);
    EXPECT_LE(*atStart.rbegin(), 24);
    // Thirty start draws need not hit 24, so reaching 23 is enough here; the arrows give 180
    // draws, and both of their ends are checked exactly.
    EXPECT_GE(*atStart.rbegin(), 23) << "the start draw reaches 23 and 24";
    EXPECT_EQ(*byArrow.begin(), 18);
    EXPECT_EQ(*byArrow.rbegin(), 22);
}

TEST_F(Board, ArrowsWrapThroughTheThreeModes) {
    Veteran("5");
    Menu& menu = Open();
    EXPECT_EQ(menu.sceneNameLoad, "5");
    Tap("b_arrowLeft");
    // Left from mode 0 wraps to 2, and right from 2 wraps back to 0.
    EXPECT_EQ(menu.storeModeNum, 2);
    EXPECT_EQ(menu.sceneNameLoad, "TrainingRoom");
    EXPECT_EQ(Local("storyView").y, -100);
    Tap("b_arrowRight");
    EXPECT_EQ(menu.storeModeNum, 0);
    EXPECT_EQ(menu.sceneNameLoad, "5");
    Tap("b_arrowRight");
    EXPECT_EQ(Local("storyView").y, -200);
    // One leading character, which is left open here, and the eight letters of "Survival" make
    // nine.
    EXPECT_TRUE(menu.sceneNameLoad.size() == 9 && menu.sceneNameLoad.substr(1) == "Survival") << menu.sceneNameLoad;
    const std::string chosen = menu.sceneNameLoad;  // the menu goes with its scene
    Tap("b_play");
    Step(1);
    EXPECT_EQ(engine->sceneName(), chosen);
    EXPECT_EQ(PlayerProfile::GetInt("gameModes"), 1);
}

TEST_F(Board, MultiplayerPicksItsVariantAndComesBackToItsScreen) {
    Veteran("12");
    // This flag puts the red marker on the tab; visiting the tab clears the flag, so the marker is
    // gone at the next opening.
    PlayerProfile::SetInt("showOnline", 1);
    Open();
    ASSERT_NE(GameObject::Find("redMarkerOnline"), nullptr);
    Tap("b_online");
    EXPECT_EQ(PlayerProfile::GetInt("showOnline"), 0);
    Tap("b_5noweapon");
    EXPECT_EQ(PlayerProfile::GetString("MultiplayerMode"), "multiplayer5nw");
    Tap("b_playMultiplayer");
    Step(1);
    const std::string battle = engine->sceneName();
    // Again one open character in front, then the fourteen of the stored mode.
    EXPECT_TRUE(battle.size() == 15 && battle.substr(1) == "multiplayer5nw") << battle;
    EXPECT_EQ(PlayerProfile::GetInt("gameModes"), 2);

    Open();  // back from the battle
    // After a multiplayer battle the board starts on the online screen at 100 instead of at 0,
    // with the frame around the variant picked earlier.
    EXPECT_EQ(BoardX(), 100);
    EXPECT_EQ(GameObject::Find("redMarkerOnline"), nullptr);
    Vec2 frame = GameObject::Find("multiplayerSelect")->transform().position();
    Vec2 chosen = GameObject::Find("b_5noweapon")->transform().position();
    EXPECT_NEAR(frame.x, chosen.x, 1e-4f);
    EXPECT_NEAR(frame.y, chosen.y, 1e-4f);
}

TEST_F(Board, MultiplayerOpensAfterStoryLevelTen) {
    // The two levels lie on either side of the gate: at 10 the lock is there and the tap does
    // nothing, at 11 the tab opens.
    for (const char* level : {"10", "11"}) {
        Restart();
        Veteran(level);
        Open();
        GameObject* online = GameObject::Find("b_online");
        bool open = std::string(level) == "11";
        EXPECT_EQ(online->CompareTag("Button"), open) << level;
        EXPECT_EQ(GameObject::Find("onlineLock") != nullptr, !open) << level;
        Tap("b_online");
        EXPECT_EQ(BoardX(), open ? 100 : 0) << level;
    }
}

TEST_F(Board, SpinNeedsTwelveGemsAndAWheel) {
    // Counts the spins the menu asks for. It is reached by message, so its table must list DoSpin
    // under that name.
    struct Wheel final : Component {
        int spins = 0;
        void DoSpin() { ++spins; }
        const MessageTable* messages() const override {
            static const MessageTable t{{"DoSpin", &Wheel::DoSpin}};
            return &t;
        }
    };
    struct Case {
        int gems;
        bool wheel;
        int gemsAfter, spins;
        float board;
    };
    // With 11 gems nothing is spent and the board goes to the shop. With 12 and a wheel, 12 - 12
    // leaves 0 and one spin. With 12 and no wheel the gems stay and so does the board.
    for (const Case c : {Case{11, true, 11, 0, -100}, Case{12, true, 0, 1, 0}, Case{12, false, 12, 0, 0}}) {
        Restart();
        Veteran("5");
        PlayerProfile::SetInt("gem", c.gems);
        Menu& menu = Open();
        GameObject* page = GameObject::Find("400.Ruletka");
        // The page's own wheel is swapped for a counting one; without any, nothing is spent.
        for (const auto& comp : page->components())
            if (comp->messages() && comp->messages()->Find("DoSpin")) Object::Destroy(comp.get());
        // The step lets the destroyed wheel go, so that only the counting one, or none, can answer
        // the message.
        Step(1);
        Wheel* wheel = c.wheel ? page->AddComponent<Wheel>() : nullptr;
        // The press is told apart by the object's name, so a bare object named b_spin will do.
        menu.HitButton(GameObject::Create("b_spin"));
        EXPECT_EQ(PlayerProfile::GetInt("gem"), c.gemsAfter) << c.gems << c.wheel;
        if (wheel) { EXPECT_EQ(wheel->spins, c.spins); }
        EXPECT_EQ(BoardX(), c.board);
        if (c.board == -100) { EXPECT_EQ(Local("ShopMenu").y, 200); }
        // The profile changes with the press, while the header's label is read only after another
        // step.
        Step(1);
        EXPECT_EQ(TextOf("DiamondText"), std::to_string(c.gemsAfter));
    }
}

TEST_F(Board, ATypedNameIsKeptButAnEmptyOneIsNot) {
    Veteran("3");
    PlayerProfile::SetString("Name", "Player 4000");
    Open();
    auto* field = GameObject::Find("InputField")->GetComponent<InputField>();
    EXPECT_EQ(field->text(), "Player 4000");
    field->SetText("");
    // The field is taken over while the menu runs, with no confirming press, so an empty text gets
    // two steps in which it could do harm.
    Step(2);
    EXPECT_EQ(PlayerProfile::GetString("Name"), "Player 4000");
    field->SetText("Ann");
    Step(1);
    EXPECT_EQ(PlayerProfile::GetString("Name"), "Ann");
}

TEST_F(Board, TheSocialPagePaysOnceWithThePressAndShowsItThreeSecondsLater) {
    Veteran("3");
    Menu& menu = Open();
    // The profile starts with 500 gold and 5 gems, so the page pays 3000 and 40.
    menu.HitButton(GameObject::Find("b_insta"));
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 3500) << "stored with the press: a quit now loses nothing";
    EXPECT_EQ(PlayerProfile::GetInt("gem"), 45);
    StepSeconds(3.5f);
    EXPECT_EQ(TextOf("CoinText"), "3500");
    // Five more seconds would bring out a second payment made when the delayed display runs.
    StepSeconds(5);
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 3500);
    Open();
    EXPECT_EQ(GameObject::Find("b_insta"), nullptr);
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 3500);
}

TEST_F(Board, LeavingTheTrainingRoomIsForgottenByTheMenu) {
    Veteran("3");
    // The flag is static and outlives scenes, so opening the menu has to clear it.
    Menu::isTraining = true;
    Open();
    EXPECT_FALSE(Menu::isTraining);
}

TEST_F(Board, TheDuelEntryWithoutTheDuelStaysInTheMenu) {
    Veteran("3");
    Menu& menu = Open();
    menu.ChallengeMode();
    // No duel scene is registered yet, so the call must leave the menu where it is; once the name
    // is registered below, the same call loads it.
    Step(2);
    EXPECT_EQ(engine->sceneName(), "MainMenu");
    SceneRegistry::Register(Menu::kDuelSceneName, -1, [] {});
    Menu::Find()->ChallengeMode();
    Step(1);
    EXPECT_EQ(engine->sceneName(), Menu::kDuelSceneName);
}

TEST_F(Board, TheDuelInvitationFollowsAWonBattleOnceARunUntilItIsAccepted) {
    SceneRegistry::Register(shell::kDuelMenuScene, -1, [] {});
    Veteran("3");
    // This flag lives outside the scene and survives each reopening. Setting it to false stands
    // for a new start of the program.
    DuelInvitationOffered() = false;
    auto invitation = [] { return GameObject::Find(kInvitationName); };
    Open();
    EXPECT_EQ(invitation(), nullptr) << "a menu not reached from a won battle";
    PlayerProfile::SetInt("lastWin", 1);
    PlayerProfile::SetInt("gameModes", 1);
    PlayerProfile::SetInt("dailyRew5", 0);  // today's reward is still to collect
    Open();
    EXPECT_EQ(invitation(), nullptr) << "the day's reward comes first";
    // Closing the reward is what lets the invitation through; the menu is not opened again for it.
    Tap("b_destroyParent");
    Step(2);
    ASSERT_NE(invitation(), nullptr);
    StepSeconds(0.6f);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the menu waits behind it";
    EXPECT_EQ(GameObject::Find("HeaderCanvas"), nullptr) << "no header button leaves the frozen menu";
    // Refusing must undo both effects of the invitation, the stopped time and the missing header.
    Tap("b_nothanks");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(invitation(), nullptr);
    EXPECT_NE(GameObject::Find("HeaderCanvas"), nullptr);
    Open();
    EXPECT_EQ(invitation(), nullptr) << "no thanks holds for the rest of the run";

    DuelInvitationOffered() = false;  // the next start
    Open();
    StepSeconds(0.6f);
    Tap("b_changeScene");
    EXPECT_EQ(engine->sceneName(), shell::kDuelMenuScene);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(PlayerProfile::GetInt("Pop"), 1);
    // With the run's flag cleared, only what the acceptance stored can still hold the invitation
    // back.
    DuelInvitationOffered() = false;
    Open();
    EXPECT_EQ(invitation(), nullptr) << "accepted once, never again";
}

TEST_F(Board, APopUpsButtonOverTheBoardTakesTheTap) {
    Veteran("5");
    Open();
    // Taken first, so that the pop-up's button can be laid exactly over PLAY and one tap hits
    // both.
    Vec2 play = GameObject::Find("b_play")->transform().position();
    GameObject* popup = GameObject::Create("popup");
    GameObject* frame = GameObject::Create("frame", &popup->transform());
    // The button sits in the frame, which sits in the pop-up, and the tap must remove the whole
    // pop-up, not only the frame.
    GameObject* close = look::Button("b_destroyParent", &frame->transform(), play, {3, 1.5f}, Color::Red(), "CLOSE", "", 2000);
    (void)close;
    Step(2);
    TapAt(play);
    Step(1);
    EXPECT_EQ(GameObject::Find("popup"), nullptr);
    EXPECT_EQ(engine->sceneName(), "MainMenu") << "PLAY under the pop-up stays unpressed";
}

TEST_F(Board, TheInterfaceFormsActOnThePressedButtonsName) {
    Veteran("20");
    Menu& menu = Open();
    auto named = [](const char* n) { return GameObject::Create(n); };
    menu.PlayBtnFun(named("Training"));
    Step(1);
    EXPECT_EQ(engine->sceneName(), "TrainingRoom");
    EXPECT_EQ(PlayerProfile::GetInt("gameModes"), 1);

    // The training room replaced the menu's scene, so the first reference is no longer usable.
    Menu& again = Open();
    again.storeBtn(GameObject::Find("b_shop"));
    EXPECT_EQ(BoardX(), -100);
    EXPECT_EQ(GameObject::Find("bg_buttonMain"), nullptr) << "the highlight goes with the interface form";
    again.shopResouces();
    EXPECT_EQ(Local("ShopMenu").y, 200);
    again.spinbtnfun(named("b_freeSpin"));
    EXPECT_EQ(PlayerProfile::Store().GetInt("spine", 0), Clock::Now().day) << "the free spin's day, stored as an int";
    again.spinbtnfun(named("b_achievements"));
    EXPECT_EQ(BoardX(), 500);
    again.PlayBtnFun(named("StorMode"));
    Step(1);
    // Level 20 is past 17, so the scene is drawn, here within the arrows' range of 18 to 22 and
    // not up to the start's 24.
    int level = std::stoi(engine->sceneName());
    EXPECT_TRUE(level >= 18 && level <= 22) << level;
}

}  // namespace
}  // namespace sk::menu::test
