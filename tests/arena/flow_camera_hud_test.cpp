/*
 * Puts the arena's cameras, captions, end screens and button effects through short scripted scenes
 * and checks the positions, scales, colours and texts they reach. Most tests build bare objects,
 * attach the component under test, then call it directly or advance the fixture's engine in frames
 * of 0.02 s, so many expected values depend on exact frame counts. Tests that loop over cases call
 * Restart first, which discards the engine, profile and registered prefabs, so the scene has to be
 * rebuilt each time. The framing test needs no engine, because it only passes points and a view
 * size to a static function.
 */
#include <cmath>
#include <string>

#include "arena/camera_movement.h"
#include "arena/camera_shake.h"
#include "arena/content/battle_screens.h"
#include "arena/fight_focus.h"
#include "arena/game_manager.h"
#include "arena/level_text_num.h"
#include "arena/main_config.h"
#include "arena/victory_main_prefab.h"
#include "arena/button_click_effect.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"
#include "tests/arena/flow_fixture.h"

namespace sk::arena::test {
namespace {

class Hud : public FlowTest {
protected:
    // The orthographic size is half the view's height, so this camera sees 18 units from top to
    // bottom. The object belongs to the current engine and has to be made again after Restart.
    GameObject* MainCamera() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 9;
        return cam;
    }
};

// The expected moves fit distance times speed times dt, with the speed itself growing with the
// distance: 1.5 * 1 * 0.02 = 0.03, but 3 * 2 * 0.02 = 0.12. With dt 1 that product is 6, twice the
// gap, so the move must stop at the hero after 3.
TEST_F(Hud, TheCameraCatchesUpFasterTheFartherBehindItIs) {
    struct Case {
        float behind, dt, speed, moved;
    } cases[] = {{3, 0.02f, 2, 0.12f}, {1.5f, 0.02f, 1, 0.03f}, {3, 1.0f, 2, 3}, {0, 0.02f, 0, 0}};
    for (const Case& k : cases) {
        Restart();
        GameObject* hero = GameObject::Create("hero");
        hero->transform().SetPosition({k.behind, 0});
        auto* follow = MainCamera()->AddComponent<CameraMovement>();
        follow->hero = hero;
        follow->Follow(k.dt);
        EXPECT_NEAR(follow->speed, k.speed, 1e-5f) << k.behind;
        EXPECT_NEAR(follow->transform().position().x, k.moved, 1e-5f) << k.behind;  // 4 % of 3 at 0.02 s
    }
}

TEST_F(Hud, TheCameraStaysInsideTheArenasBounds) {
    GameObject* hero = GameObject::Create("hero");
    GameObject* cam = MainCamera();
    cam->transform().SetPosition({0, -2});
    hero->transform().SetPosition({0, -2});
    auto* follow = cam->AddComponent<CameraMovement>();
    follow->hero = hero;
    follow->minX = -10;
    follow->maxX = 10;
    follow->maxY = 4;
    Step(1);  // Start: the offset to the hero and minY = -6
    EXPECT_EQ(follow->minY, -6);
    hero->transform().SetPosition({80, 60});
    // A full second is enough to close the whole gap in one call, so the bounds alone decide where
    // the camera stops.
    follow->Follow(1);
    EXPECT_EQ(cam->transform().position(), Vec2(10, 4));
    hero->transform().SetPosition({-80, -60});
    follow->Follow(1);
    EXPECT_EQ(cam->transform().position(), Vec2(-10, -6));
}

// The camera's focus frames the hero with its nearest opponent when both fit in the view, and
// keeps the hero in view when they do not.
TEST(FightFocusFrame, BothInViewWhenTheyFitAndTheHeroAlways) {
    const Vec2 view{32, 18};  // a 16:9 view of orthographic size 9
    struct Case {
        const char* what;
        Vec2 hero, opponent;
        bool opponentSeen;
    } cases[] = {
        {"side by side on the floor", {-8, -8}, {8, -8}, true},
        {"hero flown up, opponent on the floor", {0, 4}, {3, -8.2f}, true},
        {"far apart across the arena", {-30, -8}, {30, -8}, false},
        {"hero at the ceiling", {0, 15}, {0, -8.2f}, false},
    };
    // The margin shrinks the view on every side: the hero, with margin 2, must lie within 14
    // across and 7 up or down of the centre, an opponent, with margin 1, within 15 and 8. Both
    // therefore fit vertically up to 15 apart: 4 and -8.2 are 12.2 apart and fit, 15 and -8.2 are
    // 23.2 apart and do not.
    auto inView = [&](Vec2 centre, Vec2 p, float margin) {
        return std::abs(p.x - centre.x) <= view.x / 2 - margin && std::abs(p.y - centre.y) <= view.y / 2 - margin;
    };
    for (const Case& c : cases) {
        Vec2 centre = FightFocus::Frame(c.hero, &c.opponent, view);
        EXPECT_TRUE(inView(centre, c.hero, 2)) << c.what;
        // A false opponentSeen only drops the demand on the opponent; it does not require the
        // opponent to be out of view.
        if (c.opponentSeen) {
            EXPECT_TRUE(inView(centre, c.opponent, 1)) << c.what;
        }
    }
    Vec2 alone = FightFocus::Frame({5, -8}, nullptr, view);
    EXPECT_FLOAT_EQ(alone.x, 5);
    EXPECT_GT(alone.y, -8) << "a lone hero stands in the lower half, the floor in view";
}

TEST_F(Hud, AShakeIsCappedAndFadesInAboutSixTenthsOfASecond) {
    GameObject* cam = MainCamera();
    auto* shake = cam->AddComponent<CameraShake>();
    shake->ShakeCamera(0.3f);
    EXPECT_FLOAT_EQ(shake->shakeStrange, 0.3f);
    shake->ShakeCamera(2);
    EXPECT_FLOAT_EQ(shake->shakeStrange, 0.55f);
    // Counted from the capped 0.55, the strength must outlast 30 frames and be used up by the
    // 31st, so a change to the cap or to the fade rate breaks this pair of checks.
    Step(30);  // 0.60 s
    EXPECT_GT(shake->shakeStrange, 0);
    Step(1);
    EXPECT_LE(shake->shakeStrange, 0);  // gone by 0.62 s
    Vec2 rest = cam->transform().position();
    Step(10);
    EXPECT_EQ(cam->transform().position(), rest);  // no jolts once it has faded

    // Jolts alternate sides along the camera's own x axis.
    Restart();
    // Restart destroyed the first camera and its shake, so both pointers are taken anew.
    cam = MainCamera();
    shake = cam->AddComponent<CameraShake>();
    shake->ShakeCamera(2);
    std::vector<float> xs;
    // Twelve frames are 0.24 s, well inside the fade, so the shake is still running for every
    // sample.
    for (int i = 0; i < 12; ++i) {
        Step(1);
        xs.push_back(cam->transform().position().x);
    }
    // The limits are not symmetric about zero: the camera must swing left past -0.3 and also be
    // seen at some point to the right of -0.1.
    EXPECT_LT(*std::min_element(xs.begin(), xs.end()), -0.3f);
    EXPECT_GT(*std::max_element(xs.begin(), xs.end()), -0.1f);
}

TEST_F(Hud, PlayTimeIsSavedEveryTenSecondsEvenWhilePaused) {
    PlayerProfile::SetInt("bigTimer", 95);
    GameManager* gm = GameManager::Ensure();
    EXPECT_EQ(GameManager::Ensure(), gm);  // a single counter
    engine->Run(99, 0.1f);                 // 9.9 s
    EXPECT_EQ(PlayerProfile::GetInt("bigTimer"), 95);
    Time::SetTimeScale(0);                 // paused: still counting
    // The total reaches 10.2 s, just past the ten-second mark, and the stored value rises by
    // exactly ten, from 95 to 105. The last frames run at time scale 0, so the counter cannot
    // depend on scaled time.
    engine->Run(3, 0.1f);
    EXPECT_EQ(PlayerProfile::GetInt("bigTimer"), 105);
}

TEST_F(Hud, TheLevelCaptionShowsOnlyInStoryLevels) {
    for (bool story : {true, false}) {
        Restart();
        PlayerProfile::SetString("StoryLevel", "7");
        GameObject* cam = MainCamera();
        GameObject::Create(MainConfig::kObjectName)->AddComponent<MainConfig>()->StoryMode = story;
        GameObject* caption = PlaceLevelCaption();
        // The Ref turns false once the caption is destroyed, which the raw pointer cannot show, so
        // it is checked before the caption is used again.
        Ref<GameObject> ref = caption;
        auto* text = caption->GetComponent<levelTextNum>();
        Ref<GameObject> main = text->texts;
        Step(1);
        if (!story) {
            EXPECT_FALSE(ref);
            continue;
        }
        ASSERT_TRUE(ref);
        EXPECT_EQ(caption->transform().parent(), &cam->transform());
        EXPECT_EQ(caption->transform().localPosition(), Vec2(59.7f, -1.3f));
        EXPECT_EQ(main->GetComponent<TextMesh>()->text, "LEVEL 7");
    }
}

TEST_F(Hud, TheEndScreenRevealsTitleBackdropAndAmountsInTurn) {
    for (bool defeat : {false, true}) {
        Restart();
        MainCamera();
        // Restart empties the prefab list, so the screens must be registered again before
        // Instantiate can find them.
        RegisterBattleScreens();
        GameObject* screen = Prefabs::Instantiate(defeat ? kDefeatScreen : kVictoryScreen);
        auto* vm = screen->GetComponent<victoryMainPrefab>();
        ASSERT_TRUE(vm->resurces && vm->resurcesBg && vm->resurcesContain && vm->textVictory);
        Step(1);
        EXPECT_FALSE(vm->textVictory->activeSelf());
        EXPECT_FALSE(vm->resurcesContain->activeSelf());
        EXPECT_EQ(vm->resurces->transform().position(), Vec2(999, 999));
        // With the single frame before it this reaches 1.12 s; the later waits bring the clock to
        // 4.32 s and 5.12 s, one point inside each of the steps 1, 2 and 3.
        StepSeconds(1.1f);
        EXPECT_TRUE(vm->textVictory->activeSelf());
        EXPECT_EQ(screen->transform().localPosition(), Vec2(0, -1.87f));
        EXPECT_EQ(vm->step, 1);
        StepSeconds(3.2f);  // 4.3 s: the backdrop fades in
        EXPECT_EQ(vm->step, 2);
        EXPECT_EQ(vm->resurces->transform().localPosition(), Vec2(0, 0));
        Color bg = vm->resurcesBg->GetComponent<SpriteRenderer>()->color;
        // An alpha strictly between these limits shows that the backdrop is caught in mid-fade,
        // neither still hidden nor already settled.
        EXPECT_GT(bg.a, 0.05f);
        EXPECT_LT(bg.a, 0.85f);
        EXPECT_FLOAT_EQ(bg.r, defeat ? 0.078f : 0);
        EXPECT_FLOAT_EQ(bg.b, defeat ? 0.032f : 0.08f);
        EXPECT_FALSE(vm->resurcesContain->activeSelf());
        StepSeconds(0.8f);
        EXPECT_EQ(vm->step, 3);
        EXPECT_TRUE(vm->resurcesContain->activeSelf());
    }
}

TEST_F(Hud, APressedButtonDipsSwellsAndSettles) {
    GameObject* b = GameObject::Create("b_play");
    b->transform().SetLocalScale({2, 2});
    ButtonClickEffect::Press(b);
    ButtonClickEffect::Press(b);  // one effect at a time
    EXPECT_EQ(b->GetComponents<ButtonClickEffect>().size(), 1u);
    Step(1);
    float low = b->transform().localScale().x, high = low;
    // The effect removes itself when it is done, which ends the loop; the limit of 200 frames, 4
    // s, keeps an effect that never ends from hanging the test.
    for (int i = 0; i < 200 && b->GetComponent<ButtonClickEffect>(); ++i) {
        Step(1);
        high = std::max(high, b->transform().localScale().x);
    }
    // The dip goes to 0.8 * 2 = 1.6, and one frame of growth at 1.5 a second adds 0.03, giving
    // 1.63.
    EXPECT_NEAR(low, 1.6f + 1.5f * 0.02f, 1e-4f);  // from 0.8 of its scale
    EXPECT_FLOAT_EQ(high, 2.2f);                     // up to 1.1 of it
    EXPECT_EQ(b->GetComponent<ButtonClickEffect>(), nullptr);
    EXPECT_EQ(b->transform().localScale(), Vec2(2, 2));
}

}  // namespace
}  // namespace sk::arena::test
