// The ragdoll's parts: balance speed, the legs' state machine, the foot lift, hit stun and the
// short intangibility after bumping into the other fighter.
#include "duel/body/equilibre.h"
#include "duel/body/jambe.h"
#include "duel/body/pied.h"
#include "duel/body/skinad.h"
#include "duel/duel_layers.h"
#include "duel_fixture.h"

namespace sk::duel::test {

// Checks the ragdoll's parts in two ways. The balance, leg and foot tests need no arena: they call
// the balance formula directly, or create bare components, feed them inputs by hand and read their
// fields back. The stun and intangibility tests open an arena, run one step and then look up a
// fighter's parts by name. There a hit is reported to one part and its effect is read on another
// part, or on the struck part's layer, as steps pass.
TEST_F(DuelTest, BalanceTurnsHarderTheFurtherASegmentLeans) {
    EXPECT_FLOAT_EQ(Equilibre::BalanceSpeed(0), 0);
    EXPECT_NEAR(Equilibre::BalanceSpeed(10), -435.8f, 0.5f);
    EXPECT_NEAR(Equilibre::BalanceSpeed(-10), 435.8f, 0.5f);
    // Near a half turn the speed reaches 5000 in size. The sign is left open by fabs, since a lean
    // of 180 can be righted either way round.
    EXPECT_NEAR(std::fabs(Equilibre::BalanceSpeed(180)), 5000, 0.01f);
    EXPECT_NEAR(std::fabs(Equilibre::BalanceSpeed(-179.9f)), 5000, 0.1f);
}

struct LegCase {
    const char* what;
    float x;
    int state, otherState;
    float own, other;
    int stateAfter, otherAfter;
    float kneeMin, kneeMax;
};

TEST_F(DuelTest, LegsSwingAgainstEachOtherAndSwapOnlyWhileWalking) {
    const LegCase cases[] = {
        {"idle keeps state 1, knee to -40", 0, 1, 2, 60, -60, 1, 2, -40, 0},
        {"idle keeps state 2, knee to +40", 0, 2, 1, -60, 60, 2, 1, 0, 40},
        {"slow push does not swap", 0.3f, 1, 2, 60, -60, 1, 2, 0, 90},
        {"walking right swaps past 45", 0.9f, 1, 2, 50, -50, 2, 2, 0, 90},
        {"walking left swaps past 45", -0.9f, 2, 1, -50, 50, 1, 1, -90, 0},
        {"not yet past 45", 0.9f, 1, 2, 40, -50, 1, 2, 0, 90},
    };
    for (const LegCase& c : cases) {
        GameObject* g = GameObject::Create("leg");
        Jambe* leg = g->AddComponent<Jambe>();
        Jambe* other = GameObject::Create("other")->AddComponent<Jambe>();
        leg->state = c.state;
        other->state = c.otherState;
        // The leg's own angle is passed to Step, while the other leg's angle is read from its
        // anglejambe field. Step changes only the state of the leg it is called on: at x 0.9 and
        // angle 50, state 1 becomes 2 while the other leg stays in 2.
        other->anglejambe = c.other;
        Jambe::KneeLimits knee = leg->Step(c.x, 0, c.own, other);
        EXPECT_EQ(leg->state, c.stateAfter) << c.what;
        EXPECT_EQ(other->state, c.otherAfter) << c.what;
        EXPECT_EQ(knee.min, c.kneeMin) << c.what;
        EXPECT_EQ(knee.max, c.kneeMax) << c.what;
    }
}

TEST_F(DuelTest, TwoLegsInTheSameStateSeparateAfterThreeSteps) {
    Jambe* a = GameObject::Create("a")->AddComponent<Jambe>();
    Jambe* b = GameObject::Create("b")->AddComponent<Jambe>();
    a->state = b->state = 1;
    // Two steps in a shared state change nothing. The third moves the other leg to state 2, and
    // the leg being stepped keeps its own.
    for (int i = 0; i < 2; ++i) a->Step(0, 0, 0, b);
    EXPECT_EQ(b->state, 1);
    a->Step(0, 0, 0, b);
    EXPECT_EQ(a->state, 1);
    EXPECT_EQ(b->state, 2);
}

TEST_F(DuelTest, AFootLiftsForAtMostAHundredStepsAndStopsWhenItLeaves) {
    Pied* foot = GameObject::Create("foot")->AddComponent<Pied>();
    foot->puissanceJump = 1;
    foot->Touch("sol");
    EXPECT_FLOAT_EQ(foot->jump.y, 6.5f);
    Step(100);
    EXPECT_TRUE(foot->haut);
    Step();
    EXPECT_FALSE(foot->haut);
    foot->Touch("rebond");
    EXPECT_FLOAT_EQ(foot->jump.y, 25);
    // Ten steps are far below the limit of a hundred, so it is Leave that ends this lift and not
    // the count.
    Step(10);
    foot->Leave("sol");
    EXPECT_FALSE(foot->haut);
    foot->Touch("mur");  // walls lift nobody
    EXPECT_FALSE(foot->haut);
}

TEST_F(DuelTest, WeaponHitsAddToTheStunLeft) {
    OpenArena(0);
    Step();
    skinad* arm = Part("Bras")->GetComponent<skinad>();
    Equilibre* torso = Part("Corps")->GetComponent<Equilibre>();
    Equilibre* low = Part("Corps 2")->GetComponent<Equilibre>();
    arm->WeaponHit(10);
    EXPECT_FLOAT_EQ(torso->stun, 130);
    Step(3);
    // Read after three steps of decay, so the next hit must add 100 to what is left and not to the
    // first 130.
    const float left = torso->stun;
    EXPECT_LT(left, 130);
    arm->WeaponHit(0);
    EXPECT_FLOAT_EQ(torso->stun, left + 100);
    EXPECT_FLOAT_EQ(low->stun, torso->stun);
    // At 4 a step the total, which is below 230, is gone within 58 steps.
    Step(60);
    EXPECT_LT(torso->stun, 1);  // 100 runs out in 25 steps
}

TEST_F(DuelTest, FourQuickFighterContactsMakeAPartIntangibleUntilItsCounterRunsDown) {
    OpenArena(0);
    Step();
    GameObject* head = Part("Tete (3)");
    skinad* part = head->GetComponent<skinad>();
    for (int i = 0; i < 3; ++i) part->FighterContact();
    EXPECT_EQ(head->layer(), layers::kRightBody);
    part->FighterContact();
    EXPECT_EQ(head->layer(), layers::kIntangible);
    // The counter is read once, before the stepping starts. Stopping one step short shows the
    // layer holding to the end, and the next step gives the body layer back.
    Step(part->invincib - 1);
    EXPECT_EQ(head->layer(), layers::kIntangible);
    Step();
    EXPECT_EQ(head->layer(), layers::kRightBody);
}

}  // namespace sk::duel::test
