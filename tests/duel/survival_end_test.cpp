// The survival run's end: the panel shows the scores and its buttons, and a rewarded video
// watched to the end on the local test network revives the run (while revives remain).
#include <optional>

#include "duel/barre.h"
#include "duel/survival/survivor_map_generation.h"
#include "duel/survival/survival_panel.h"
#include "duel_fixture.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "tests/services/analytics_file.h"
#include "tests/support/local_ads.h"

namespace sk::duel::test {
namespace {

// Plays a survival run to its end, revives it through the panel's video button, then ends it
// again. SetUp builds a camera, the panel under it, and a barre tied to the panel's texts and a
// course. The test sets health to zero, steps so the panel appears, and taps buttons as touches at
// their screen positions. Local test ads stand in for the network and need the engine, so they
// start after the base SetUp and end before its TearDown.
class SurvivalEndTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        ads.emplace(*engine);
        engine->BeginBuild();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 11.69f;
        engine->EndBuild();
        engine->BeginBuild();
        SurvivalPanel panel = PlaceSurvivalPanel(&cam->transform());
        bar = GameObject::Create("barre")->AddComponent<barre>();
        bar->SurvivalModeOff = false;
        bar->scoreText = panel.scoreText;
        bar->bestScoreText = panel.bestScoreText;
        course = GameObject::Create("SurvivalCourse")->AddComponent<SurvivorMapGeneration>();
        bar->survivalSystem = course;
        engine->EndBuild();
    }
    void TearDown() override {
        ads.reset();
        DuelTest::TearDown();
    }
    // Press and release get a step each, so the input is seen as a touch that begins and then
    // ends.
    void TapOn(const char* name) {
        Vec2 p = Camera::main()->WorldToScreenPoint(GameObject::Find(name)->transform().position());
        InputSystem& in = engine->GetSystem<InputSystem>();
        in.SimulateTouch(0, TouchPhase::Began, p);
        Step();
        in.SimulateTouch(0, TouchPhase::Ended, p);
        Step();
    }
    // Inactive objects are searched too, and a missing one counts as not shown. An active object
    // with its renderer off is also hidden.
    static bool Shown(const char* name) {
        GameObject* g = GameObject::FindIncludingInactive(name);
        return g && g->activeInHierarchy() && g->GetComponent<SpriteRenderer>()->enabled();
    }
    barre* bar = nullptr;
    SurvivorMapGeneration* course = nullptr;
    sk::test::AnalyticsFile analytics;
    std::optional<sk::test::LocalTestAds> ads;
};

TEST_F(SurvivalEndTest, AWatchedVideoRevivesTheRunOnce) {
    // The fraction is dropped on the panel: 12.4 reads as 12.
    bar->TimeRecord = 12.4f;
    bar->Hp = 0;
    Step();
    EXPECT_EQ(GameObject::Find("Text Score")->GetComponent<TextMesh>()->text, "Score : 12");
    EXPECT_TRUE(Shown("Replay Survival"));
    ASSERT_TRUE(Shown("Watch Video"));
    EXPECT_EQ(course->NumberReset, 0);

    TapOn("Watch Video");
    ASSERT_TRUE(sk::test::LocalTestAds::WatchToTheEnd(*engine));
    EXPECT_FLOAT_EQ(bar->Hp, 1);
    EXPECT_FALSE(Shown("Watch Video"));
    EXPECT_TRUE(bar->scoreText->text.empty());

    // The same zero health as before, but the one revive is used, so only the replay button may
    // return.
    bar->Hp = 0;  // the second end: no revive left
    Step();
    EXPECT_TRUE(Shown("Replay Survival"));
    EXPECT_FALSE(Shown("Watch Video"));
}

}  // namespace
}  // namespace sk::duel::test
