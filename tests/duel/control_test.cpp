// Duel control: the computer's weights by level, the aim's edge cases and the touch router.
#include "duel/control/player_direction.h"
#include "duel/control/two_player_joy_sticker_controller.h"
#include "duel_fixture.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/ui/joystick.h"

namespace sk::duel::test {

// The first column gains 11 a level (5, then 38 at level 3 and 104 at 9), the second loses 3, the
// fourth gains 2 and the last loses 4. The rows sit on both sides of the restrictions: the fifth
// column is held at 1 up to level 3 and the third up to level 6, so 4 and 7 are the first levels
// with their full values.
TEST_F(DuelTest, ComputerWeightsFollowTheLevel) {
    struct Row {
        int level;
        AiWeights restricted;
    };
    const Row rows[] = {
        {0, {5, 27, 1, 0, 1, 36}},
        {3, {38, 18, 1, 6, 1, 24}},
        {4, {49, 15, 1, 8, 31, 20}},
        {6, {71, 9, 1, 12, 51, 12}},
        {7, {82, 6, 24, 14, 64, 8}},
        {9, {104, 0, 30, 18, 96, 0}},
    };
    for (const Row& r : rows) {
        AiWeights w = AiWeights::ForLevel(r.level);
        w.Restrict(r.level);
        const AiWeights& e = r.restricted;
        EXPECT_EQ(w.Cherche, e.Cherche) << r.level;
        EXPECT_EQ(w.Random, e.Random) << r.level;
        EXPECT_EQ(w.Shield, e.Shield) << r.level;
        EXPECT_EQ(w.Jump, e.Jump) << r.level;
        EXPECT_EQ(w.Ability, e.Ability) << r.level;
        EXPECT_EQ(w.Rienfaire, e.Rienfaire) << r.level;
    }
    // Checked before Restrict, on the bare formulas. Falling weights must not drop below zero
    // within the ten levels: the second and last columns reach exactly 0 at level 9.
    for (int level = 0; level <= 9; ++level) {
        AiWeights w = AiWeights::ForLevel(level);
        EXPECT_GE(std::min({w.Cherche, w.Random, w.Shield, w.Jump, w.Ability, w.Rienfaire}), 0) << level;
    }
}

TEST_F(DuelTest, TheLevelZeroComputerRarelyFires) {
    OpenArena(0, {.aiRight = 0});
    PlayerDirection* ai = Part("bout2")->GetComponent<PlayerDirection>();
    // One step lets the fighter pick up its computer setting before Decide is called by hand.
    Step();
    ASSERT_TRUE(ai->AI);
    int chases = 0, fires = 0;
    // Decisions are drawn back to back with no engine steps between them, so the counts reflect
    // the weights and not the state of the fight.
    for (int i = 0; i < 4000; ++i) {
        ai->Decide();
        chases += ai->Devx == 0 && ai->Devy == 0 && ai->PauseCherche == 1;
        fires += ai->ability == 0;
    }
    EXPECT_EQ(ai->R_Shield, 1);
    EXPECT_EQ(ai->R_Ability, 1);
    // 6 / 69 is about 0.087, or some 350 chases in 4000 decisions. The share that fires, about 2
    // percent of those, may come out anywhere from none to 5 percent.
    EXPECT_NEAR(chases / 4000.0, 6.0 / 69, 0.03);  // a <= 5 out of 0..68
    EXPECT_NEAR(static_cast<double>(fires) / chases, 0.02, 0.03);
}

TEST_F(DuelTest, AZeroAimStaysZeroAndAStunnedTipHoldsStill) {
    BattleGameManager::Ensure()->OnePlayer = false;  // nobody steers: the joysticks rest
    OpenArena(22);
    PlayerDirection* aim = Part("bout")->GetComponent<PlayerDirection>();
    Step(70);
    Step();
    // Comparing with 0 also rules out NaN, which dividing a zero vector by its own length would
    // give.
    EXPECT_EQ(aim->direction.x, 0);
    EXPECT_EQ(aim->direction.y, 0);
    aim->Devx = 1;
    // The stun outlasts the single step below. The ability value of 0.5 is a marker: a stunned
    // fighter must leave it as it was.
    aim->stunBras = 100;
    aim->ability = 0.5f;
    Rigidbody2D* tip = Part("bout")->GetComponent<Rigidbody2D>();
    tip->SetConstraints(RigidbodyConstraints2D::FreezeAll);  // only the tip's own move could shift it
    const Vec2 before = tip->position();
    Step();
    EXPECT_EQ(tip->position(), before);
    EXPECT_FLOAT_EQ(aim->ability, 0.5f);
}

// Half of 1280 is 640, and only that exact position gives 0; a tenth of a pixel to either side
// already picks a joystick.
TEST_F(DuelTest, ATouchDrivesTheJoystickOfItsHalfAndTheMiddleLineNeither) {
    EXPECT_EQ(TwoPlayerJoyStickerController::SideOf(0, 1280), -1);
    EXPECT_EQ(TwoPlayerJoyStickerController::SideOf(639.9f, 1280), -1);
    EXPECT_EQ(TwoPlayerJoyStickerController::SideOf(640, 1280), 0);
    EXPECT_EQ(TwoPlayerJoyStickerController::SideOf(640.1f, 1280), 1);
    EXPECT_EQ(TwoPlayerJoyStickerController::SideOf(1280, 1280), 1);
}

TEST_F(DuelTest, ATouchBegunInAFrameWithoutAPhysicsStepStillPlacesItsStick) {
    OpenArena(3);
    Step();
    Joystick* left = GameObject::Find("Left Joystick")->GetComponent<Joystick>();
    InputSystem& in = engine->GetSystem<InputSystem>();
    in.SimulateTouch(3, TouchPhase::Began, {5, 5});  // the bottom left corner
    engine->Run(1, 0.002f);                           // too short a frame for a physics step
    Step();
    ASSERT_EQ(left->fingerId(), 3);
    const float half = left->baseSize() / 2;
    EXPECT_FLOAT_EQ(left->baseCenter().x, half) << "the base is kept on the screen";
    EXPECT_FLOAT_EQ(left->baseCenter().y, half);
    EXPECT_TRUE(left->shown());
    EXPECT_EQ(GameObject::Find("Canvas")->GetComponent<TwoPlayerJoyStickerController>()->leftSideFingerID, 3);
}

TEST(TouchRouter, AFloatingBaseFollowsTheTouchInsideItsHalf) {
    const Vec2 screen{1280, 720};
    struct Case {
        Vec2 touch;
        bool right;
        Vec2 base;
    } cases[] = {
        {{300, 300}, false, {300, 300}},    // room all round: under the finger
        {{10, 700}, false, {100, 620}},     // a corner: the whole base stays on the screen
        {{630, 50}, false, {540, 100}},     // by the middle line: kept out of the other half
        {{650, 360}, true, {740, 360}},
        {{1275, 5}, true, {1180, 100}},
    };
    for (const Case& c : cases) {
        const Vec2 at = TwoPlayerJoyStickerController::FloatingBase(c.touch, 200, screen, c.right);
        EXPECT_FLOAT_EQ(at.x, c.base.x) << c.touch.x << "," << c.touch.y;
        EXPECT_FLOAT_EQ(at.y, c.base.y) << c.touch.x << "," << c.touch.y;
    }
}

}  // namespace sk::duel::test

namespace sk::duel::test {

TEST_F(DuelTest, HoldingUpChargesAJumpOnlyWhileRecentlyGrounded) {
    BattleGameManager::Ensure()->OnePlayer = false;
    OpenArena(BattleGameManager::kHealthBarMap);
    // The opponent is switched off so that it cannot push the fighter or be landed on while the
    // height is measured.
    Part("Perso 2")->SetActive(false);
    Step(100);
    PlayerDirection* aim = Part("bout")->GetComponent<PlayerDirection>();
    aim->Devy = 1;
    Step();
    ASSERT_GT(aim->ColTime, 30);
    EXPECT_EQ(aim->AbilityControl, 1);
    // After a single charging step the value is 1/41, so one step does not fill the charge.
    EXPECT_NEAR(aim->lol, 1 / 41.0f, 1e-6f);
    const float ground = Part("Corps")->transform().position().y;
    float top = ground;
    // Two seconds of steps cover the rise and the fall; keeping the highest point means the moment
    // of the peak does not matter.
    for (int step = 0; step < 100; ++step) {
        Step();
        top = std::max(top, Part("Corps")->transform().position().y);
    }
    EXPECT_GT(top - ground, 3) << "the jump should lift the fighter well clear of the ground";
    // Long after the last ground contact nothing charges, and the aim can no longer point up.
    aim->ColTime = 30;
    // A leftover count of 7 shows that the charge is cleared, not merely left to stop growing.
    aim->AbilityControl = 7;
    Part("Perso")->transform().SetPosition({0, 12});  // in the air
    Step();
    EXPECT_EQ(aim->AbilityControl, 0);
    // With the ground time used up, the upward input set earlier no longer reaches the aim, so its
    // vertical part must be 0.
    aim->ColTime = 0;
    Step(2);
    EXPECT_EQ(aim->direction.y, 0);
}

// The computer's skill beyond its weights: how far a chase misses and how many steps late it
// sees its target move, for a low, a middle and the top level. Every decision is a chase here
// (the other weights are zeroed once the first decision has restricted them), the target's
// torso is pinned, and no clinch is broken off.
TEST_F(DuelTest, TheComputersAimErrorAndReactionShrinkWithItsLevel) {
    struct Row {
        int level;
        float widestMiss;  // degrees
        int lateSteps;
    };
    const Row rows[] = {{0, 36, 27}, {5, 16, 12}, {9, 0, 0}};
    for (const Row& r : rows) {
        BattleGameManager::Ensure()->AiLevel = r.level;
        OpenArena(22);
        PlayerDirection* ai = Part("bout2")->GetComponent<PlayerDirection>();
        Step();
        ASSERT_TRUE(ai->AI);
        ASSERT_EQ(ai->Level, r.level);
        ai->Decide();
        ai->R_Random = ai->R_Shield = ai->R_Jump = ai->R_Rienfaire = 0;
        ai->R_Ability = -1;  // never fires
        ai->skill.breakPercent = 0;
        Rigidbody2D* target = Part("Corps")->GetComponent<Rigidbody2D>();
        target->SetConstraints(RigidbodyConstraints2D::FreezeAll);
        Step(r.lateSteps + 2);  // every sight kept is of the pinned target
        float widest = 0;
        for (int i = 0; i < 60; ++i) {
            ai->Decide();
            const Vec2 toward = target->position() - Part("bout2")->transform().position();
            Step();
            if (ai->direction.SqrLength() > 0) widest = std::max(widest, std::abs(Vec2::SignedAngle(toward, ai->direction)));
        }
        EXPECT_LE(widest, r.widestMiss + 0.5f) << r.level;
        EXPECT_GE(widest, r.widestMiss * 0.8f) << r.level;

        ai->skill.aimError = 0;
        ai->Decide();
        Step();
        ASSERT_LT(ai->direction.x, 0) << r.level;  // the target stands on the left
        target->SetPosition(Part("bout2")->transform().position() + Vec2{12, 0});
        int steps = 0;
        while (ai->direction.x < 0 && steps < 60) {
            Step();
            ++steps;
        }
        EXPECT_EQ(steps, r.lateSteps + 1) << r.level;
    }
}

}  // namespace sk::duel::test
