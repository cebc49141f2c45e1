/*
 * Plays the lessons of the first two story battles and checks each stage by the lesson's step
 * number, the game's time scale and the objects on screen. Load writes the story level before the
 * scene, because the level decides whether a lesson is there. Place and Click then stand in for
 * the player, walking by moving the fighter and tapping with the mouse button. While a lesson
 * explains something the time scale is 0, yet its stages move on, so the waits work with the game
 * stopped.
 */
#include <string>

#include "arena/content/battle_scenes.h"
#include "arena/content/tutorial_scenes.h"
#include "arena/controll.h"
#include "arena/main_config.h"
#include "arena/tutorial1.h"
#include "arena/tutorial1new.h"
#include "arena/tutorial2.h"
#include "arena/tutorial_helpers.h"
#include "arena/weapon_main.h"
#include "arena/autoplay.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"
#include "profile/first_start.h"
#include "tests/arena/flow_fixture.h"

namespace sk::arena::test {
namespace {

class Tutorial : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        RunFirstStart();
        RegisterBattleScenes();
        SetTutorials(true);  // every test starts as a new run: the long first lesson
    }
    // One tap takes two steps, pressed in the first and released in the second, so both edges are
    // seen. Timers that count while the game stands still move on by these steps too.
    void Click() {
        InputSystem& in = engine->GetSystem<InputSystem>();
        in.SimulateMouseButton(0, true);
        Step(1);
        in.SimulateMouseButton(0, false);
        Step(1);
    }
    // No step is made after loading, so a test that needs the lesson's own set-up must step before
    // it reads the lesson's fields.
    void Load(const std::string& scene, const char* storyLevel) {
        PlayerProfile::SetString("StoryLevel", storyLevel);
        ASSERT_TRUE(engine->LoadSceneNow(scene));
        config = MainConfig::Find();
        ASSERT_NE(config, nullptr);
    }
    GameObject* Hero() { return config->players[0].get(); }
    // Moves the whole fighter of `body` so that the body is at `at`.
    static void Place(GameObject* body, Vec2 at) {
        // The root is shifted by the gap between body and target, which keeps the parts in place
        // relative to each other. With the root at (2, 0), the body at (3, 1) and the target (10,
        // 1), the root goes to (9, 0) and the body lands on the target.
        Transform& root = *body->transform().parent();
        root.SetPosition(root.position() + at - body->transform().position());
    }
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }

    MainConfig* config = nullptr;
};

TEST_F(Tutorial, ADialogTapCountsOnlyAfterItHasShownForMoreThanHalfASecond) {
    // The timer starts at -0.1: a tap within the first 0.6 s is ignored.
    for (auto [shownFor, closes] : {std::pair{0.3f, false}, {0.56f, false}, {0.66f, true}}) {
        // Each case needs a new start, since the objects are made again under the same names and
        // the time scale was changed by the case before.
        Restart();
        GameObject* next = GameObject::Create("next");
        next->SetActive(false);
        GameObject* panel = GameObject::Create("panel");
        panel->AddComponent<dialogTexts>()->nextObject = next;
        // The dialog has to count while the game is stopped. The waits 0.56 and 0.66 lie on either
        // side of the 0.6 s limit, and an accepted tap also sets the time running again.
        Time::SetTimeScale(0);
        StepSeconds(shownFor);
        Click();
        EXPECT_EQ(next->activeSelf(), closes) << shownFor;
        EXPECT_EQ(panel->activeSelf(), !closes) << shownFor;
        EXPECT_EQ(Time::timeScale(), closes ? 1.0f : 0.0f) << shownFor;
    }
}

TEST_F(Tutorial, TheFirstBattleHidesTheOpponentUntilTheArrowIsWalkedThenWaitsForATap) {
    Load("1", "1");
    auto* lesson = GameObject::Find("TUTORIAL1new")->GetComponent<TUTORIAL1new>();
    Step(2);
    ASSERT_TRUE(lesson->botBody);
    EXPECT_FALSE(lesson->botBody->activeSelf());
    EXPECT_TRUE(Shown("tutorial1"));
    EXPECT_TRUE(Shown("ARROW_move"));
    StepSeconds(5);
    EXPECT_EQ(lesson->step, 0);  // standing still teaches nothing

    // Puts the hero one unit past the arrow's end in both directions, which completes the walk
    // without simulating it.
    Place(Hero(), lesson->arrowEnd + Vec2{1, 1});
    Step(2);
    ASSERT_EQ(lesson->step, 1) << Hero()->transform().position().x << "," << Hero()->transform().position().y << " vs "
                               << lesson->arrowEnd.x << "," << lesson->arrowEnd.y;
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(lesson->botBody->activeSelf());
    EXPECT_FALSE(Shown("ARROW_move"));
    // From here the time scale is 0 and the stages pass by waiting alone: 1 to 2, 2 to 3, and 3 to
    // 4 once the prompt is up. Step 4 is the one that takes a tap.
    StepSeconds(1.2f);
    EXPECT_EQ(lesson->step, 2);
    EXPECT_TRUE(Shown("weapSword"));
    StepSeconds(2.6f);
    EXPECT_EQ(lesson->step, 3);
    EXPECT_TRUE(Shown("tutorial2"));
    EXPECT_FALSE(Shown("weapSword"));
    Click();  // too early: the prompt is not up yet
    EXPECT_EQ(lesson->step, 3);
    StepSeconds(2.6f);
    EXPECT_EQ(lesson->step, 4);
    EXPECT_TRUE(Shown("tapToContin"));
    Click();
    EXPECT_EQ(lesson->step, 5);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown("tutorial2"));
}

// The numbers 99 and 999 are not counted stages but waits for the player: 99 ends when the weapon
// is dropped, 999 when the shown weapon is picked up. The sequence seen here is 1, 2, 99, 3, 4, 5,
// 6, 999 and 8.
TEST_F(Tutorial, TheSecondBattleAdvancesOnTheDropOnlyAfterTheTapAndKeepsThatWeaponClaimed) {
    Load("2", "2");
    auto* lesson = Camera::main()->gameObject()->GetComponent<TUTORIAL2>();
    ASSERT_NE(lesson, nullptr);
    EXPECT_FALSE(Shown("BOT"));
    StepSeconds(1);
    EXPECT_EQ(lesson->step, 1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown("tutorial1"));

    // A drop before the tap at step 2 frees the weapon as in any battle and teaches nothing.
    Controll* hero = Hero()->GetComponent<Controll>();
    // Hands out nothing despite its name; it checks that the hero holds a weapon before the lines
    // below take and release it.
    auto arm = [&] {
        ASSERT_TRUE(hero->weapon) << "the hero holds its weapon";
    };
    arm();
    // Kept because the same weapon is put back into the hand later for the drop that counts.
    GameObject* first = hero->weapon.get();
    hero->ReleaseWeapon();
    EXPECT_EQ(lesson->step, 1);
    EXPECT_FALSE(first->GetComponent<WeaponMain>()->player);

    StepSeconds(2);
    EXPECT_EQ(lesson->step, 2);
    Click();
    EXPECT_EQ(lesson->step, 99);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown("tapReleaseHand"));
    EXPECT_TRUE(Shown("ButtonReleaseWeap"));

    hero->SetWeapon(first);
    hero->ReleaseWeapon();
    EXPECT_EQ(lesson->step, 3);
    // The weapon is entered as its own owner. The field is therefore not empty, as it was after
    // the first drop, and the weapon does not count as free to take.
    EXPECT_EQ(first->GetComponent<WeaponMain>()->player.get(), first);  // it never lies free
    Step(2);
    EXPECT_EQ(lesson->step, 4);
    EXPECT_FALSE(Shown("tapReleaseHand"));
    StepSeconds(2.2f);
    EXPECT_EQ(lesson->step, 5);
    EXPECT_TRUE(Shown("tutorial3"));
    StepSeconds(2.2f);
    EXPECT_EQ(lesson->step, 6);
    Click();
    EXPECT_EQ(lesson->step, 999);
    EXPECT_TRUE(Shown("weaponArrow"));

    // Picking up the weapon the arrow shows brings the opponent.
    auto* arrow = GameObject::Find("weaponArrow")->GetComponent<TutorialWeaponArrow>();
    ASSERT_TRUE(arrow->weapon);
    EXPECT_TRUE(Shown("ARROW_take"));
    // Half a unit above the weapon is near enough for the pickup, so the hero need not be walked
    // there.
    Place(Hero(), arrow->weapon->transform().position() + Vec2{0, 0.5f});
    Step(5);
    EXPECT_FALSE(Shown("ARROW_take")) << "the way to the weapon goes once the hero is there";
    EXPECT_TRUE(Shown("gotItNotice")) << "the zone on the weapon cheers";
    EXPECT_FALSE(Shown("pickupZone"));
    StepSeconds(1.6f);
    EXPECT_FALSE(Shown("gotItNotice")) << "the cheer is gone 1.5 s later";
    EXPECT_EQ(lesson->step, 8);
    EXPECT_TRUE(Shown("BOT"));
}

TEST_F(Tutorial, ALostFirstLessonFadesOutAndStartsAgainWithTheShortLesson) {
    Load("1", "1");
    ASSERT_TRUE(Shown("TUTORIAL1new"));
    // Together with the story level this shows that losing the lesson neither pays nor moves the
    // player on.
    const int gold = PlayerProfile::GetInt("gold");
    StepSeconds(1);
    config->Defeat();
    GameObject* fade = GameObject::Find("defeatMainPrefab");
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(fade->GetComponent<firstBattleOff>(), nullptr) << "no defeat screen in the first lesson";
    StepSeconds(3.5f);
    EXPECT_NEAR(fade->GetComponent<SpriteRenderer>()->color.a, 0.5f, 0.05f) << "half way to black";
    // Brings the wait since the defeat to 4.1 s, by when the battle has been loaded again.
    // Pointers from before, such as fade and config, belong to the old scene, so the referee is
    // looked up anew.
    StepSeconds(0.6f);
    EXPECT_EQ(PlayerProfile::GetString("StoryLevel"), "1");
    EXPECT_EQ(PlayerProfile::GetInt("gold"), gold);
    config = MainConfig::Find();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(GameObject::Find("TUTORIAL1new"), nullptr);
    GameObject* shortForm = GameObject::Find("TUTORIAL1");
    ASSERT_NE(shortForm, nullptr) << "the battle again, with the short lesson";
    auto* lesson = shortForm->GetComponent<TUTORIAL1>();
    Step(2);
    EXPECT_FALSE(lesson->botBody->activeSelf());
    EXPECT_FALSE(Shown("tutorial2"));

    // The same walk as in the long lesson, but here the opponent, the stop and the fight hint
    // arrive together, and a single tap after the prompt ends it.
    Place(Hero(), lesson->arrowEnd + Vec2{1, 1});
    Step(2);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(lesson->botBody->activeSelf());
    EXPECT_TRUE(Shown("tutorial2")) << "the fight hint comes with the opponent";
    Click();  // too early
    EXPECT_EQ(Time::timeScale(), 0.0f);
    StepSeconds(2.6f);
    EXPECT_TRUE(Shown("tapToContin"));
    Click();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown("tutorial2"));
    EXPECT_FALSE(Shown("tapToContin"));
}

// A stored level above the battle's number means no lesson: level 2 in battle 1, level 5 in battle
// 2. The third load would have one, with level 1 in battle 1, so its absence there is due to
// autoplay.
TEST_F(Tutorial, PlayersPastTheLevelAndAutoplayFightWithoutTheLesson) {
    Load("1", "2");
    EXPECT_EQ(GameObject::Find("TUTORIAL1new"), nullptr);
    Load("2", "5");
    EXPECT_EQ(Camera::main()->gameObject()->GetComponent<TUTORIAL2>(), nullptr);
    SetAutoplay(true);
    Load("1", "1");
    EXPECT_EQ(GameObject::Find("TUTORIAL1new"), nullptr);
    // Autoplay is switched through a free function and not held by the fixture, so it is turned
    // off again for the tests that follow.
    SetAutoplay(false);
}

}  // namespace
}  // namespace sk::arena::test
