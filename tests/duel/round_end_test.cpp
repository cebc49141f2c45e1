// Round end: health bars emptying, fighters falling out, the end texts, the counters, the
// reload, the rating prompt and the survival score.
#include "duel/barre.h"
#include "duel/body/stickman.h"
#include "duel/endgame.h"
#include "duel/round_end.h"
#include "duel_fixture.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace sk::duel::test {
namespace {

// Checks how a round ends and what follows from it. The first tests call the caption helpers
// directly. The arena tests end a round in one of two ways: by lowering a bar's Hp, which is
// noticed in the next step, or by handing a body part's collider to the fall zone, which acts at
// once. Both ways report to the shared BattleGameManager, whose win counters and list of round
// ends show that a round is counted once. The last test builds a lone bar without an arena to
// check the survival score.
TEST(WinnerText, ByModeAndLoser) {
    EXPECT_EQ(WinnerText(true, true), "You lose!");
    EXPECT_EQ(WinnerText(true, false), "You win!");
    EXPECT_EQ(WinnerText(false, true), "Player 2 wins!");
    EXPECT_EQ(WinnerText(false, false), "Player 1 wins!");
}

TEST(SurvivalScore, RoundsHalvesToEven) {
    // Rounding halves up would give 3 here. The case of 3.5 gives 4 under both rules, so this line
    // is the one that tells them apart.
    EXPECT_EQ(barre::ScoreCaption(2.5f), "2");
    EXPECT_EQ(barre::ScoreCaption(3.5f), "4");
    EXPECT_EQ(barre::ScoreCaption(3.49f), "3");
}

class RoundEndTest : public DuelTest {
protected:
    // The arena must be open before the manager and the bars can be looked up. The bars are gone
    // once the round reloads, while the manager lives on and keeps its counters.
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(3);
        m = BattleGameManager::instance.get();
        Step();
        for (auto [i, name] : {std::pair{0, "BarreGauche"}, std::pair{1, "BarreDroite"}})
            bar[i] = Part(name)->GetComponentInChildren<barre>();
        zone = GameObject::Find("endgame")->GetComponent<endgame>();
    }
    std::string EndText() { return GameObject::FindIncludingInactive("EndText")->GetComponent<TextMesh>()->text; }
    BattleGameManager* m = nullptr;
    barre* bar[2] = {};
    endgame* zone = nullptr;
};

TEST_F(RoundEndTest, AnEmptiedBarEndsTheRoundOnceAndReloadsOnThe198thStep) {
    // A value below zero checks that Hp is clamped to 0, so that the bar is drawn with no width
    // and not with a negative one.
    bar[0]->Hp = -0.4f;
    Step();
    EXPECT_FLOAT_EQ(bar[0]->Hp, 0);
    EXPECT_EQ(bar[0]->transform().localScale().x, 0);  // drawn empty
    EXPECT_EQ(m->DroiteVictory, 1);
    EXPECT_EQ(m->GaucheVictory, 0);
    EXPECT_EQ(m->nombreParty, 0);  // the health path leaves the round count alone
    EXPECT_EQ(EndText(), "You lose!");
    // The other bar emptying now, or a fall, counts for nothing.
    bar[1]->Hp = 0;
    zone->OnTriggerEnter2D(Part("Tete (3)")->GetComponent<Collider2D>());
    // The Ref turns false when the reload destroys the bar, which is how the loop notices the
    // reload.
    Ref<barre> alive = bar[0];
    // Starts at 1 for the step in which the bar emptied, so 198 further steps give 199. The bound
    // of 400 ends the loop if no reload comes.
    int steps = 1;
    while (alive && steps < 400) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 199);  // the reload came at the end of the 198th step after the death
    EXPECT_EQ(m->DroiteVictory, 1);
    EXPECT_EQ(m->GaucheVictory, 0);
    EXPECT_EQ(m->roundEnds, std::vector<RoundEnd>{RoundEnd::Health});
}

TEST_F(RoundEndTest, BothFightersOutInTheSameStepCountOnce) {
    // No step runs between the two calls, so both falls land in the same step. The first one
    // decides: the right fighter is out, so the left one wins.
    zone->OnTriggerEnter2D(Part("Jambe d")->GetComponent<Collider2D>());
    zone->OnTriggerEnter2D(Part("Jambe")->GetComponent<Collider2D>());
    EXPECT_EQ(m->GaucheVictory, 1);
    EXPECT_EQ(m->DroiteVictory, 0);
    EXPECT_EQ(m->nombreParty, 1);
    EXPECT_EQ(EndText(), "You win!");
    // A bar emptying while the round resets after the fall counts for nothing: one round, one end.
    bar[1]->Hp = 0;
    Step();
    EXPECT_EQ(m->GaucheVictory, 1);
    EXPECT_EQ(m->roundEnds, std::vector<RoundEnd>{RoundEnd::Fall});
}

TEST_F(RoundEndTest, RatingPromptAfterManyLeftWinsUntilAnswered) {
    auto promptShown = [] { return GameObject::Find("Rate")->GetComponent<SpriteRenderer>()->enabled(); };
    // The fall below adds one to the round count and makes it 15. The next test starts from 13,
    // reaches 14 and gets no prompt.
    m->nombreParty = 14;
    zone->OnTriggerEnter2D(Part("Jambe d")->GetComponent<Collider2D>());  // the 15th round
    ASSERT_TRUE(promptShown());
    EXPECT_FALSE(GameObject::Find("Left Joystick"));  // hidden for the answer
    // It slides in from below and settles where it rests.
    Transform& panel = GameObject::Find("Rate")->transform();
    // The resting place must be read before the first step, because that step moves the panel down
    // to start its slide.
    const Vec2 rest = panel.localPosition();
    Step();
    EXPECT_LT(panel.localPosition().y, rest.y - 1);
    Step(30);
    EXPECT_FLOAT_EQ(panel.localPosition().y, rest.y);
    Camera* cam = Camera::main();
    // checkTouch takes a screen point, so the button's world position is converted through the
    // camera.
    zone->checkTouch(cam->WorldToScreenPoint(GameObject::Find("No")->transform().position()));
    // Answering "No" also counts as having rated, which keeps the prompt away from then on.
    EXPECT_EQ(PlayerProfile::GetInt("hasRated"), 1);
    EXPECT_FALSE(promptShown());
    EXPECT_TRUE(GameObject::Find("Left Joystick"));
}

TEST_F(RoundEndTest, NoRatingPromptForARightWinOrTooFewRoundsOrOnceRated) {
    auto promptShown = [] { return GameObject::Find("Rate")->GetComponent<SpriteRenderer>()->enabled(); };
    // There are enough rounds here, so only the left fighter's loss keeps the prompt away.
    m->nombreParty = 20;
    zone->OnTriggerEnter2D(Part("Jambe")->GetComponent<Collider2D>());
    EXPECT_FALSE(promptShown());
    for (auto [rounds, rated] : {std::pair{13, 0}, std::pair{20, 1}}) {
        // Cleared by hand so that the zone takes another fall in the same arena. Otherwise the
        // check would pass merely because the fall was ignored.
        zone->STOP = false;
        m->nombreParty = rounds;
        PlayerProfile::SetInt("hasRated", rated);
        zone->OnTriggerEnter2D(Part("Jambe d")->GetComponent<Collider2D>());
        EXPECT_FALSE(promptShown()) << rounds << " " << rated;
    }
}

TEST_F(DuelTest, SurvivalKeepsTheBestScore) {
    for (auto [run, stored] : {std::pair{3.0f, 7.0f}, std::pair{9.0f, 9.0f}}) {
        // A run of 3 against a stored 7 leaves 7, and a run of 9 against a stored 8 replaces it
        // with 9.
        PlayerProfile::SetFloat("HighScore", run == 3.0f ? 7.0f : 8.0f);
        engine->BeginBuild();
        auto* bar = GameObject::Create("bar")->AddComponent<barre>();
        bar->SurvivalModeOff = false;
        bar->TimeRecord = run;
        GameObject::Create("Text Score")->AddComponent<TextMesh>();
        engine->EndBuild();
        Step();
        bar->Hp = 0;
        Step();
        EXPECT_FLOAT_EQ(PlayerProfile::GetFloat("HighScore"), stored);
        EXPECT_EQ(bar->timeToReset, 0);  // no reload: the player replays or revives
        EXPECT_EQ(GameObject::Find("Text Score")->GetComponent<TextMesh>()->text,
                  "Score : " + barre::ScoreCaption(run));
        bar->RewardDisplay = true;  // a revive
        Step();
        EXPECT_FLOAT_EQ(bar->Hp, 1);
        EXPECT_FALSE(bar->STOP);
        // Both objects go before the next pass, which looks up "Text Score" by name and must find
        // its own.
        Object::Destroy(bar->gameObject());
        Object::Destroy(GameObject::Find("Text Score"));
        Step();
    }
}

}  // namespace
}  // namespace sk::duel::test
