// A match: the round that brings a side to the match's score ends on the result card instead of
// the next round; REMATCH and a duel started from the menu begin again at 0 - 0. Then the duel's
// smaller screens: the rating button and the new skin notice.
#include "duel/barre.h"
#include "duel/endgame.h"
#include "duel/match_result.h"
#include "duel/menu/duel_menu_config.h"
#include "duel/new_skin_notice.h"
#include "duel_fixture.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/text.h"
#include "platform/services/url_opener.h"

namespace sk::duel::test {
namespace {

TEST(Match, WhoHasWonByLengthAndScore) {
    BattleGameManager m;  // the counters only; never added to a scene
    struct Case {
        int length, left, right;
        bool survival;
        int winner;
    } cases[] = {
        {0, 9, 3, false, 0},   // endless: never decided
        {3, 2, 2, false, 0},
        {3, 3, 1, false, 1},
        {3, 2, 3, false, -1},
        {5, 4, 4, false, 0},
        {5, 5, 4, false, 1},
        {3, 3, 0, true, 0},    // survival plays no match
    };
    for (const Case& c : cases) {
        m.matchLength = c.length;
        m.GaucheVictory = c.left;
        m.DroiteVictory = c.right;
        m.Survival = c.survival;
        EXPECT_EQ(match::Winner(&m), c.winner) << c.length << ": " << c.left << "-" << c.right;
        EXPECT_EQ(match::Decided(&m), c.winner != 0);
    }
    EXPECT_EQ(match::Winner(nullptr), 0);
    // The menu's cycle, both ways round.
    EXPECT_EQ(match::Next(0, 1), 3);
    EXPECT_EQ(match::Next(5, 1), 0);
    EXPECT_EQ(match::Next(0, -1), 5);
    EXPECT_EQ(match::Next(4, 1), 3) << "an unknown length starts the cycle again";
    EXPECT_EQ(match::Caption(0), "Match: endless");
    EXPECT_EQ(match::Caption(5), "Match: first to 5");
}

class MatchTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(3);
        m = BattleGameManager::instance.get();
        Step();
    }
    // The right fighter falls into the zone under the map: the left one wins the round.
    void RightFalls() {
        GameObject::Find("endgame")->GetComponent<endgame>()->OnTriggerEnter2D(Part("Jambe d")->GetComponent<Collider2D>());
    }
    // Steps until the arena reloads (true) or `steps` have gone by (false).
    bool Reloads(int steps) {
        Ref<GameObject> zone = GameObject::Find("endgame");
        for (int i = 0; i < steps && zone; ++i) Step();
        return !zone;
    }
    static GameObject* Card() { return MatchResult::Find() ? MatchResult::Find()->card.get() : nullptr; }
    static std::string Shown(const char* name) { return GameObject::Find(name)->GetComponent<Text>()->text; }
    BattleGameManager* m = nullptr;
};

TEST_F(MatchTest, TheWinningRoundEndsOnTheResultCardAndRematchStartsAtZero) {
    m->matchLength = 3;
    m->GaucheVictory = 1;
    m->DroiteVictory = 2;
    RightFalls();  // 2 - 2: the match goes on
    EXPECT_TRUE(Reloads(250));
    EXPECT_FALSE(Card()) << "a match still going shows no card";
    Step();
    RightFalls();  // 3 - 2
    EXPECT_FALSE(Reloads(400)) << "the arena went on to a round after the match was won";
    ASSERT_TRUE(Card());
    EXPECT_TRUE(Card()->activeSelf());
    EXPECT_TRUE(MatchDecided());
    EXPECT_EQ(Shown("matchTitle"), "You win the match!");
    EXPECT_EQ(Shown("matchScoreLeft"), "3");
    EXPECT_EQ(Shown("matchScoreRight"), "2");
    MatchResult::Find()->Rematch();
    Step(2);
    EXPECT_EQ(engine->sceneName(), kArenaScene);
    EXPECT_EQ(m->GaucheVictory, 0);
    EXPECT_EQ(m->DroiteVictory, 0);
    EXPECT_FALSE(Card());
}

TEST_F(MatchTest, AnEndlessDuelReloadsWhateverTheScore) {
    m->matchLength = 0;
    m->GaucheVictory = 40;
    RightFalls();
    EXPECT_TRUE(Reloads(250));
    EXPECT_EQ(m->GaucheVictory, 41);
}

TEST_F(MatchTest, AnEmptiedBarCanWinTheMatchToo) {
    m->matchLength = 5;
    m->DroiteVictory = 4;
    Part("BarreGauche")->GetComponentInChildren<barre>()->Hp = 0;  // the left fighter's health runs out
    EXPECT_FALSE(Reloads(400));
    EXPECT_EQ(m->DroiteVictory, 5);
    EXPECT_EQ(Shown("matchTitle"), "You lose the match");
    MatchResult::Find()->DuelMenu();
    Step(2);
    EXPECT_EQ(engine->sceneName(), kMenuScene);
}

TEST_F(MatchTest, ANewDuelFromTheMenuStartsAtZeroWhateverTheLastOnesScore) {
    m->GaucheVictory = 3;  // a one-player duel left at 3 - 1
    m->DroiteVictory = 1;
    ASSERT_TRUE(engine->LoadSceneNow(kMenuScene));
    Step();
    DuelMenuConfig* config = GameObject::Find("Canvas")->GetComponent<DuelMenuConfig>();
    config->ToggleMode();  // now two players
    config->Play();
    Step(2);
    EXPECT_EQ(engine->sceneName(), kArenaScene);
    EXPECT_FALSE(m->OnePlayer);
    EXPECT_EQ(m->GaucheVictory, 0);
    EXPECT_EQ(m->DroiteVictory, 0);
    EXPECT_EQ(GameObject::Find("ScoreGauche")->GetComponent<TextMesh>()->text, "0");
}

}  // namespace
}  // namespace sk::duel::test

namespace sk::duel::test {
namespace {

TEST_F(DuelTest, TheMenusRateUsButtonOpensTheStorePage) {
    UrlOpener::SetRecordOnly(true);
    UrlOpener::ClearRecorded();
    ASSERT_TRUE(engine->LoadSceneNow(kMenuScene));
    Step();
    GameObject* button = GameObject::Find("rateus");
    ASSERT_TRUE(button);
    button->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(UrlOpener::recorded().size(), 1u);
    UrlOpener::ClearRecorded();
}

TEST_F(DuelTest, TheNewSkinNoticeFlashesInAndSettlesInItsColours) {
    OpenArena(3);
    Step();
    GameObject* notice = GameObject::FindIncludingInactive("SkinSuccess");
    ASSERT_TRUE(notice);
    const Color rest = notice->GetComponent<SpriteRenderer>()->color;
    notice->SetActive(true);
    auto* animation = notice->GetComponent<NewSkinNotice>();
    ASSERT_TRUE(animation);
    animation->Play();
    EXPECT_EQ(notice->GetComponent<SpriteRenderer>()->color.a, 0) << "it starts clear";
    Step(3);
    const Color mid = notice->GetComponent<SpriteRenderer>()->color;
    EXPECT_GT(mid.a, 0);
    EXPECT_GT(mid.b, rest.b) << "a white shine over its gold";
    Step(60);
    EXPECT_FALSE(animation->playing());
    EXPECT_EQ(notice->GetComponent<SpriteRenderer>()->color, rest);
}

}  // namespace
}  // namespace sk::duel::test
