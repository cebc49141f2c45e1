/*
 * Checks how a bot makes up its mind: the difficulty table, the draw of an action, walking,
 * throwing, fetching a weapon, choosing a target and turning its arm. The first two tests need no
 * engine and call BOT directly. The others spawn fighters through the fixture, write the bot's
 * public fields to force one situation, take a step and read back what it decided. A timer set
 * below zero makes the matching decision due in the next step, while a large one holds the present
 * choice.
 */
#include <functional>
#include <map>

#include "arena/bot_move_pivot.h"
#include "bots_fixture.h"
#include "platform/physics/rigidbody.h"

namespace sk::arena::test {
namespace {

// Rows exist from 0 to 10, and a difficulty just outside on either side gives null.
TEST(BotDifficulty, TableEndsAndOutsideValuesKeepTheParameters) {
    const BOT::Difficulty* easy = BOT::DifficultyRow(0);
    const BOT::Difficulty* hard = BOT::DifficultyRow(10);
    ASSERT_TRUE(easy && hard);
    EXPECT_EQ(easy->rndActionMin, -3);
    EXPECT_EQ(easy->rndActionMax, 5);
    EXPECT_FLOAT_EQ(easy->atkActionDelay, 3.0f);
    EXPECT_FLOAT_EQ(easy->moveActionDelay, 2.5f);
    EXPECT_EQ(hard->rndActionMin, 0);
    EXPECT_EQ(hard->rndActionMax, 1);
    EXPECT_FLOAT_EQ(hard->atkActionDelay, 1.0f);
    EXPECT_FLOAT_EQ(hard->moveActionDelay, 1.5f);
    EXPECT_EQ(BOT::DifficultyRow(-1), nullptr);
    EXPECT_EQ(BOT::DifficultyRow(11), nullptr);

    // Row 7 goes in first so that there is something to keep: 12 has no row, so Difficult takes
    // the new number while the action range and delays stay.
    BOT bot;
    bot.SetBotDifficult(7);
    bot.SetBotDifficult(12);
    EXPECT_EQ(bot.Difficult, 12);
    EXPECT_EQ(bot.rndActionMin, 0);  // row 7 stays
    EXPECT_EQ(bot.rndActionMax, 2);
    EXPECT_FLOAT_EQ(bot.atkActionDelay, 3.0f);
}

// A component longer than 1 scales the whole vector, so the direction survives. For example {3, 6}
// is divided by 3 to {1, 2}, then by 2 to {0.5, 1}; {-0.3, 0.9} is within the limits and passes
// unchanged.
TEST(BotWay, LimitsXFirstThenY) {
    struct Case {
        Vec2 in, out;
    } cases[] = {
        {{2, 1}, {1, 0.5f}}, {{0.5f, -4}, {0.125f, -1}}, {{3, 6}, {0.5f, 1}}, {{-0.3f, 0.9f}, {-0.3f, 0.9f}},
    };
    for (const Case& c : cases) {
        Vec2 v = BOT::LimitWay(c.in);
        EXPECT_NEAR(v.x, c.out.x, 1e-5f) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(v.y, c.out.y, 1e-5f) << c.in.x << "," << c.in.y;
    }
}

// The upper end of the action range is excluded: 0 to 1 at difficulty ten can only give 0, and -3
// to 5 at difficulty zero gives the eight values -3 to 4.
TEST_F(BotTest, DifficultyTenAlwaysAttacksAndZeroSpreadsEvenly) {
    BOT* hard = MindOf(Bot({-10, kStandY}, 10, 0));
    BOT* easy = MindOf(Bot({10, kStandY}, 0, 0));
    Step();
    auto draw = [&](BOT* b, int n) {
        std::map<int, int> seen;
        for (int i = 0; i < n; ++i) {
            // Both timers are forced, whichever bot is counted, so every step brings a new draw.
            hard->timerAction = easy->timerAction = -1;
            Step();
            ++seen[b->action];
        }
        return seen;
    };
    std::map<int, int> h = draw(hard, 200);
    EXPECT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0], 200);

    const int n = 2400;
    std::map<int, int> e = draw(easy, n);
    ASSERT_EQ(e.begin()->first, -3);
    ASSERT_EQ(e.rbegin()->first, 4);
    // An even spread of 2400 draws over eight actions is 300 each; 30 percent of slack accepts 210
    // to 390.
    for (int a = -3; a <= 4; ++a) EXPECT_NEAR(e[a], n / 8, n / 8 * 0.3) << "action " << a;
}

TEST_F(BotTest, AWalkThatGetsNowhereTurnsBack) {
    for (bool blocked : {true, false}) {
        Restart();
        BOT* bot = MindOf(Bot({0, kStandY}, 0, 0));
        if (blocked) Wall(1.4f);  // the torso's edge is 0.31 from its centre: half a unit to go
        StartAll();
        // The long timer keeps a new draw from replacing the action and way set here.
        bot->timerAction = 100;
        bot->action = 1;
        bot->wayPos = {1, 0};
        bot->oldPos = FighterBody(bot->gameObject()->transform().parent()->gameObject())->transform().position();
        // 38 steps take 0.76 s, just past these 0.7 s, so the check of the distance covered since
        // oldPos falls due shortly before the end.
        bot->oldPosTimer = 0.7f;
        Step(38);  // 0.76 s
        EXPECT_FLOAT_EQ(bot->wayPos.x, blocked ? -1.0f : 1.0f) << (blocked ? "against the wall" : "in the open");
    }
}

TEST_F(BotTest, ThrowsOnlyWhenAllowedAndFromTwentyTwoToTwentySeven) {
    // Without CanDropWeapon no attack ever draws a throw.
    BOT* careful = MindOf(Bot({0, kStandY}, 10, 0, false));
    BOT* thrower = MindOf(Bot({0, kStandY + 6}, 10, 0, true));
    Step();
    std::map<int, int> drops;
    for (int i = 0; i < 300; ++i) {
        careful->timerAction = thrower->timerAction = -1;
        Step();
        EXPECT_EQ(careful->rndDropHit, 10);
        ++drops[thrower->rndDropHit];
    }
    // The thrower's draws must reach both ends of 0 to 10, while the careful bot stays at 10, the
    // value the cases below give a bot that may not throw.
    EXPECT_EQ(drops.begin()->first, 0);
    EXPECT_EQ(drops.rbegin()->first, 10);

    struct Case {
        float distance;
        bool canDrop, thrown;
    } cases[] = {{21, true, false}, {23, true, true}, {26, true, true}, {28, true, false}, {24, false, false}};
    // Each refused case fails on one condition alone: 21 is too near and 28 too far though
    // throwing is allowed, and 24 is in range but forbidden.
    for (const Case& c : cases) {
        Restart();
        GameObject* target = Fighter("HERO", {c.distance, kStandY});
        GameObject* root = Bot({0, kStandY}, 10, 0);  // no throw of its own while the fight gets going
        Config({target, root});
        BOT* bot = MindOf(root);
        Controll* control = ControlOf(root);
        StartAll();
        // The decision is written only after StartAll, whose steps let the bot think for itself;
        // timerAction then holds the attack through the step under test.
        bot->CanDropWeapon = c.canDrop;
        bot->action = 0;
        bot->timerAction = 5;
        bot->rndDropHit = c.canDrop ? 0 : 10;
        bot->timerDist = -1;  // measure now
        // The weapon already moves towards the target at 5, so the speed above 10 expected below
        // has to come from the throw.
        control->weapon->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
        // Kept aside because a throw clears control->weapon.
        GameObject* weapon = control->weapon.get();
        Step();
        EXPECT_EQ(control->weapon == nullptr, c.thrown) << "at " << c.distance;
        if (c.thrown) {
            EXPECT_EQ(bot->action, -1);
            EXPECT_GT(weapon->GetComponent<Rigidbody2D>()->velocity().x, 10) << "flies at the target";
        }
    }
}

TEST_F(BotTest, ADisarmedBotFetchesAWeaponLyingFree) {
    BOT* bot = MindOf(Bot({0, kStandY}, 5));
    GameObject* weapon = WeaponCollector::Find()->SpawnCopy(2, {6, kFloorTop + 3});  // it falls and lies on the floor
    for (Controll* c : AllControls()) c->StartFight();
    // The loop ends with the pick-up, so the action is read while it is still the one that led
    // there; 500 rounds bound the wait.
    for (int i = 0; i < 500 && !ControlOf(bot->gameObject()->transform().parent()->gameObject())->weapon; ++i) Step();
    EXPECT_EQ(ControlOf(bot->gameObject()->transform().parent()->gameObject())->weapon.get(), weapon);
    EXPECT_EQ(bot->action, BOT::kSeekWeapon);
}

TEST_F(BotTest, FindTargetTakesTheNearestOtherAndTheEarlierOnATie) {
    BOT* bot = MindOf(Bot({0, kStandY}, 5, 0));
    GameObject* left = FighterBody(Fighter("A", {-5, kStandY}));
    GameObject* right = FighterBody(Fighter("B", {5, kStandY}));
    GameObject* near = FighterBody(Fighter("C", {0, kStandY + 3}));
    GameObject* far = FighterBody(Fighter("D", {1000, kStandY}));
    Step();
    GameObject* self = bot->gameObject();
    // Exactly equal distances: the figures settle a little in their first step.
    const Vec2 at = self->transform().position();
    left->transform().SetPosition(at + Vec2{-5, 0});
    right->transform().SetPosition(at + Vec2{5, 0});
    near->transform().SetPosition(at + Vec2{0, 3});
    // On a tie the order of the list decides, so left and right swap places between the first two
    // cases. The bot itself is passed over, and a fighter 1000 units away is no target at all.
    struct Case {
        std::vector<GameObject*> players;
        GameObject* chosen;
    } cases[] = {
        {{self, left, right}, left}, {{right, self, left}, right}, {{left, right, near}, near}, {{self, far}, nullptr},
    };
    for (const Case& c : cases) {
        // Cleared so that the choice of the previous case cannot pass for this one.
        bot->targetPlayer = nullptr;
        bot->players.assign(c.players.begin(), c.players.end());
        bot->FindTarget();
        EXPECT_EQ(bot->targetPlayer.get(), c.chosen);
        if (c.chosen) {
            // FindTarget must hand its choice on to the arm as well, since the arm aims by its own
            // target field.
            EXPECT_EQ(bot->movePivot->GetComponent<BotMovePivot>()->target.get(), c.chosen);
        }
    }
}

TEST_F(BotTest, TheArmFacesWhileChargingAndSpinsAfterwards) {
    GameObject* target = Fighter("HERO", {10, kStandY});
    BOT* bot = MindOf(Bot({0, kStandY}, 10, 0));
    Config({target, bot->gameObject()->transform().parent()->gameObject()});
    Step();
    auto* arm = bot->movePivot->GetComponent<BotMovePivot>();
    ASSERT_EQ(arm->target.get(), FighterBody(target));
    EXPECT_EQ(bot->pivotMove.get(), arm->pivot.get());
    // A charging step flips side between 0 and 1, leaves speedRot from 20 up to but not including
    // 470, and points the arm at the target.
    arm->SetMove(BotMovePivot::kCharge);
    const int side = arm->side;
    Step();
    EXPECT_EQ(arm->side, 1 - side);
    EXPECT_GE(arm->speedRot, 20);
    EXPECT_LT(arm->speedRot, 470);
    Vec2 toTarget = FighterBody(target)->transform().position() - arm->transform().position();
    EXPECT_NEAR(mathf::DeltaAngle(arm->transform().rotation(), mathf::Atan2Deg(toTarget.y, toTarget.x)), 0, 0.5f);
    // With the timer run out the arm turns by speedRot degrees a second: at 200 that is 4 degrees
    // in a step of 0.02 s. The sign is dropped because the direction is left open.
    arm->timer = -0.1f;
    float before = arm->transform().rotation();
    Step();
    EXPECT_NEAR(std::abs(mathf::DeltaAngle(before, arm->transform().rotation())), arm->speedRot * 0.02f, 0.01f);
    // This Ref is taken before the bot is destroyed, since bot must not be read afterwards; it
    // turns false once the arm is gone.
    Ref<GameObject> armObject = bot->movePivot;
    Object::Destroy(bot->gameObject());
    Step(2);
    EXPECT_FALSE(armObject) << "the arm goes with its bot";
}

}  // namespace
}  // namespace sk::arena::test
