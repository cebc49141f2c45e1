/*
 * Runs small screen components on a bare engine with an in-memory profile: the invitation pop-up,
 * the star reveal, the timed hide and the scale tween. The tests set a component up, run a counted
 * number of frames at 60 per second, and look just before and just after the moment something
 * should change. No persistent services are needed, so the fixture only lends the profile its
 * store.
 */
#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_registry.h"
#include "platform/scene/time.h"
#include "platform/storage/key_value_store.h"
#include "profile/player_profile.h"
#include "shell/pop_up_panel_script.h"
#include "shell/screen_helpers.h"
#include "shell/tween_scale_helper.h"

namespace sk::shell {
namespace {

class Helpers : public ::testing::Test {
protected:
    // The profile keeps a pointer to the member store; the destructor body takes it back before
    // the members are destroyed.
    Helpers() { PlayerProfile::Use(&store); }
    ~Helpers() override {
        SceneRegistry::Clear();
        PlayerProfile::Use(nullptr);
    }
    KeyValueStore store;
    Engine engine;
};

TEST_F(Helpers, TheInvitationHidesAtOnceOnceAcceptedAndFreezesTheMenuUntilThen) {
    PlayerProfile::SetInt("Pop", 1);
    // Starting from a stopped clock shows that the accepted invitation sets the time scale back to
    // 1 itself.
    Time::SetTimeScale(0);
    GameObject* shown = GameObject::Create("PopUp");
    shown->AddComponent<PopUppanelScript>();
    engine.Run(1);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    PlayerProfile::SetInt("Pop", 0);
    GameObject* invite = GameObject::Create("PopUp");
    auto* pop = invite->AddComponent<PopUppanelScript>();
    engine.Run(20);  // a third of a second: the menu still moves
    EXPECT_EQ(Time::timeScale(), 1.0f);
    engine.Run(20);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Registered before changeScene, which looks the scene up by name; the new scene is checked
    // one frame later.
    SceneRegistry::Register(kDuelMenuScene, -1, [] {});
    pop->changeScene();
    engine.Run(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(engine.sceneName(), kDuelMenuScene);
    EXPECT_EQ(PlayerProfile::GetInt("Pop"), 1);
}

TEST_F(Helpers, StarsAreRevealedOneByOneAfterFourSeconds) {
    GameObject* host = GameObject::Create("stars");
    // The host stays inactive until the stars, count and delay are set, so the component starts
    // with all of them in place.
    host->SetActive(false);
    auto* fx = host->AddComponent<starFxController>();
    std::vector<GameObject*> stars;
    for (int i = 0; i < 3; ++i) {
        stars.push_back(GameObject::Create("star" + std::to_string(i)));
        fx->starFX.push_back(stars.back());
    }
    // Two of the three stars are earned; at 0.5 s each they are both in after a second.
    fx->ea = 2;
    fx->delay = 0.5f;
    host->SetActive(true);
    engine.Run(230, 1.0f / 60);  // 3.83 s: still waiting, nothing hidden yet
    EXPECT_FALSE(fx->ischeckStart);
    EXPECT_TRUE(stars[0]->activeSelf());
    // 250 frames in all make 4.17 s, just past the four-second wait, and the stars are now hidden.
    engine.Run(20, 1.0f / 60);
    EXPECT_TRUE(fx->ischeckStart);
    EXPECT_FALSE(stars[0]->activeSelf());
    engine.Run(60, 1.0f / 60);  // a second: two stars in, the third stays hidden
    EXPECT_TRUE(stars[0]->activeSelf());
    EXPECT_TRUE(stars[1]->activeSelf());
    EXPECT_FALSE(stars[2]->activeSelf());
    engine.Run(40, 1.0f / 60);
    EXPECT_TRUE(fx->isEnd);
    EXPECT_FALSE(stars[2]->activeSelf());
}

TEST_F(Helpers, DeactiveHidesItsObjectAfterOneAndAHalfSeconds) {
    GameObject* g = GameObject::Create("flash");
    g->AddComponent<Deactive>();
    // 85 frames are 1.42 s and 95 are 1.58 s, one on each side of the 1.5 s limit.
    engine.Run(85, 1.0f / 60);
    EXPECT_TRUE(g->activeSelf());
    engine.Run(10, 1.0f / 60);
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(Helpers, TheScaleHelperPopsInOnEveryShowAndShrinksWhenHidden) {
    GameObject* pop = GameObject::Create("reward");
    pop->SetActive(false);
    auto* helper = pop->AddComponent<TweenScaleHelper>();
    helper->EndPoint = {1.5f, 1.5f};
    helper->time = 0.5f;
    helper->EaseType = Ease::OutBack;
    pop->SetActive(true);
    // 31 frames are 0.517 s, just over the 0.5 s tween, so the end size must be met exactly.
    engine.Run(31, 1.0f / 60);
    EXPECT_EQ(pop->transform().localScale(), Vec2(1.5f, 1.5f));
    pop->SetActive(false);
    EXPECT_EQ(pop->transform().localScale(), Vec2(0.1f, 0.1f));
    pop->SetActive(true);
    // OutBack overshoots its end, so the look must come early: at 10 frames, a third of the way,
    // the usual curve gives about 0.956, and 0.1 + 1.4 * 0.956 = 1.44. A few frames later the
    // scale could already be above 1.5.
    engine.Run(10, 1.0f / 60);
    EXPECT_LT(pop->transform().localScale().x, 1.5f) << "the second show grows again from 0.1";
    engine.Run(21, 1.0f / 60);
    EXPECT_EQ(pop->transform().localScale(), Vec2(1.5f, 1.5f));

    // Scaling from the end point comes back to the size the object first showed at, every time.
    GameObject* stamp = GameObject::Create("stamp");
    stamp->SetActive(false);
    stamp->transform().SetLocalScale({2, 2});
    auto* from = stamp->AddComponent<TweenScaleHelper>();
    from->toTransform = TweenScaleHelper::Direction::ScaleFrom;
    from->EndPoint = {4, 4};
    from->time = 0.25f;
    // The second round would fail if the helper took the 4 it jumped to, rather than the 2, as the
    // size to return to.
    for (int show = 0; show < 2; ++show) {
        stamp->SetActive(true);
        EXPECT_EQ(stamp->transform().localScale(), Vec2(4, 4));
        engine.Run(16, 1.0f / 60);
        EXPECT_EQ(stamp->transform().localScale(), Vec2(2, 2)) << "show " << show;
        stamp->SetActive(false);
    }
}

}  // namespace
}  // namespace sk::shell
