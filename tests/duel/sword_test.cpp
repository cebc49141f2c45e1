// The sword: its charge bar's timeline, releases on a part-charged bar, the dash lock, and how
// a human (a finger, or the hold key) and the computer fire it.
#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/weapons/melee/sword.h"
#include "duel_fixture.h"
#include "platform/input/input_system.h"
#include "platform/render/line_renderer.h"

namespace sk::duel::test {
namespace {

TEST_F(DuelTest, SwordBarRefillsPastFullThenSettles) {
    engine->BeginBuild();
    auto* sword = GameObject::Create("Sword")->AddComponent<Sword>();
    auto* bar = GameObject::Create("SwordCharge")->AddComponent<LineRenderer>();
    sword->SwordCharge = bar;
    engine->EndBuild();
    for (int i = 0; i < 9; ++i) sword->recupstate();
    EXPECT_NEAR(sword->Propulsion, -3.15f, 1e-4);
    EXPECT_FALSE(sword->charged());
    sword->recupstate();
    EXPECT_NEAR(sword->Propulsion, -3.5f, 1e-4);
    EXPECT_TRUE(sword->charged());
    sword->recupstate();
    EXPECT_FLOAT_EQ(sword->Propulsion, -3.4f);
    EXPECT_FLOAT_EQ(bar->GetPosition(1).y, -3.4f);
}

// The arena with the left fighter played from the keyboard and the computer on the right.
class SwordArenaTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(3);
        left = Part("Sword")->GetComponent<Sword>();
        right = Part("Sword d")->GetComponent<Sword>();
    }
    void Key(sk::Key k, bool down) { engine->GetSystem<InputSystem>().SimulateKey(k, down); }
    void Tap(sk::Key k, int steps = 3) {
        Key(k, true);
        Step(steps);
        Key(k, false);
        Step();
    }
    Sword* left = nullptr;
    Sword* right = nullptr;
};

TEST_F(SwordArenaTest, ReleaseOnAPartChargedBarIsLostAndTheStickMustBePushedAgain) {
    Step(150);  // warmed up, the bar partly charged
    ASSERT_GT(left->timeFirsAtt, 100);
    ASSERT_FALSE(left->charged());
    Tap(Key::D);
    EXPECT_EQ(left->RecupHit, 0);
    EXPECT_FALSE(left->PowerhitReady);
    Step(250);  // full now, but nothing is armed
    ASSERT_TRUE(left->charged());
    EXPECT_EQ(left->RecupHit, 0);
    Tap(Key::D);
    EXPECT_EQ(left->RecupHit, Sword::kRecupSteps);
    EXPECT_NEAR(left->Powerhit.Length(), 2, 1e-4);  // a human's full push dashes at length 2
}

TEST_F(SwordArenaTest, TheDashKeepsItsDirectionForSeventyOneSteps) {
    Step(400);
    ASSERT_TRUE(left->charged());
    Key(Key::D, true);
    Step(3);
    Key(Key::D, false);
    Step();
    ASSERT_EQ(left->RecupHit, Sword::kRecupSteps);
    Key(Key::A, true);  // the other way: ignored while the dash is locked
    int steps = 0;
    while (left->direction.x >= 0 && steps < 200) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 72);  // 71 locked steps, then the stick counts again
    EXPECT_FLOAT_EQ(left->direction.x, -1);
}

TEST_F(SwordArenaTest, CentringUnderTheHoldKeyDoesNotFireLettingGoDoes) {
    Step(400);
    ASSERT_TRUE(left->charged());
    Key(Key::LeftShift, true);
    Tap(Key::D);
    Step(5);
    EXPECT_EQ(left->RecupHit, 0);
    EXPECT_TRUE(left->PowerhitReady);
    Key(Key::LeftShift, false);
    Step(2);
    EXPECT_GT(left->RecupHit, 90);
}

TEST_F(SwordArenaTest, ComputerFiresWhenItsAimIsZeroForOneStep) {
    auto* aim = Part("bout2")->GetComponent<PlayerDirection>();
    Step(150);
    ASSERT_TRUE(aim->AI);
    aim->SetEnabled(false);  // its aim is scripted from here, on a fresh full bar
    aim->direction = {};
    Step();
    right->Propulsion = Sword::kFull;
    right->RecupHit = 0;
    right->zeroAtteintGaz = right->PowerhitReady = false;
    aim->direction = {0, 1};
    Step(2);
    ASSERT_TRUE(right->PowerhitReady);
    EXPECT_FALSE(right->JoystickOnZero);
    aim->direction = {};
    Step();
    EXPECT_GT(right->RecupHit, 90);
    EXPECT_NEAR(right->Powerhit.Length(), 0.5f, 1e-4);  // a quarter of the aim, doubled
}

}  // namespace
}  // namespace sk::duel::test
