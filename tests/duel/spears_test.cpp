// The spears in the arena: the spear's thrust combo slides its head out and back within its
// bounds and leaves it at rest with the shaft free again; the two-handed spear throws a spear
// from the hand along the aim. The practice duel's old sword: its touches push by the part they
// strike, a clash stuns it, and nothing happens while it is not active.
#include <cmath>

#include "duel/weapons/melee/epe_double_player.h"
#include "duel/weapons/melee/lance.h"
#include "duel/weapons/melee/lancier.h"
#include "duel_fixture.h"
#include "platform/input/input_system.h"
#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"

namespace sk::duel::test {
namespace {

using SpearArenaTest = DuelTest;

TEST_F(SpearArenaTest, ThrustComboSlidesTheHeadWithinItsBoundsAndRestsItAt130) {
    OpenArena(3, {.weaponLeft = 20, .weaponRight = 1});
    auto* lance = Part("Lance")->GetComponent<Lance>();
    ASSERT_TRUE(lance);
    HingeJoint2D* joint = lance->JointManche.get();
    ASSERT_TRUE(joint);
    Rigidbody2D* shaft = lance->rb.get();
    Rigidbody2D* head = Part("Lance pointe")->GetComponent<Rigidbody2D>();
    Step(150);
    auto reach = [&] { return (head->position() - shaft->position()).Length(); };
    const float restReach = reach();
    Tap();
    ASSERT_TRUE(lance->AvantArriere);
    EXPECT_GT(lance->Cooldown, Lance::kComboUntil);
    float lowest = 1, highest = -1, farthest = 0;
    int strokes = 0;
    bool wasOut = false;
    while (lance->Cooldown >= Lance::kComboUntil) {  // the step at 130 rests it
        EXPECT_TRUE(shaft->constraints() & RigidbodyConstraints2D::FreezeRotation);
        Step();
        const float y = joint->anchor().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        if (y >= Lance::kAnchorOut && !wasOut) ++strokes;
        wasOut = y >= Lance::kAnchorOut;
        farthest = std::max(farthest, reach());
    }
    EXPECT_GE(lowest, Lance::kAnchorBack);
    EXPECT_LE(highest, Lance::kAnchorOut);
    EXPECT_GE(strokes, 2);
    // The head really slides along the shaft, not only its number.
    EXPECT_GT(farthest, restReach + 0.5f);
    EXPECT_FALSE(lance->AvantArriere);
    EXPECT_EQ(joint->anchor().x, 0);
    EXPECT_EQ(joint->anchor().y, Lance::kAnchorBack);
    EXPECT_FALSE(shaft->constraints() & RigidbodyConstraints2D::FreezeRotation);
    Step(20);
    EXPECT_EQ(joint->anchor().y, Lance::kAnchorBack);  // still until the next release
    EXPECT_NEAR(reach(), restReach, 0.2f);
}

TEST_F(SpearArenaTest, TwoHandedSpearThrowsASpearFromTheHandAlongTheAim) {
    OpenArena(3, {.weaponLeft = 24, .weaponRight = 1});
    auto* spear = Part("Spear")->GetComponent<Lancier>();
    ASSERT_TRUE(spear);
    GameObject* thrown = spear->Montagne.get();
    ASSERT_TRUE(thrown);
    Step(150);
    ASSERT_TRUE(spear->AutreBrasJoint);
    EXPECT_FALSE(spear->AutreBrasJoint->useLimits());  // the other arm follows the spear freely
    EXPECT_FALSE(thrown->activeSelf());
    Tap();
    ASSERT_TRUE(thrown->activeSelf());
    EXPECT_EQ(spear->Cooldown, Lancier::kCooldown - 1);
    auto* body = thrown->GetComponent<Rigidbody2D>();
    EXPECT_LT((body->position() - spear->transform().position()).Length(), 2.0f);
    EXPECT_GT(body->velocity().x, 20);  // the stick was pushed right
    EXPECT_GT(body->velocity().x, std::abs(body->velocity().y));
    // No second spear before the cooldown is over.
    Step(30);
    const Vec2 flying = body->position();
    Tap();
    EXPECT_GT((body->position() - flying).Length(), 0.0f);
    EXPECT_LT(spear->Cooldown, Lancier::kCooldown - 30);
}

TEST(EpeDoublePlayerPush, FactorByTheTagStruck) {
    struct Case {
        const char* tag;
        float speed, factor;
    } cases[] = {{"pointfaible", 14, 2}, {"pointfaible", 70, 10}, {"membre", 30, 7.5f},
                 {"tete", 30, 9.5f}, {"sol", 30, 0}, {"arme", 30, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(EpeDoublePlayer::PushFactor(c.tag, c.speed), c.factor) << c.tag << " " << c.speed;
}

// The practice duel, with a free body to strike far from the fighters.
class OldSwordTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(3, {.practice = 1});
        sword = Part("EpeDouble")->GetComponent<EpeDoublePlayer>();
        target = GameObject::Create("target");
        target->transform().SetPosition(sword->transform().position() + Vec2{0, 60});
        body = target->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 1, .gravityScale = 0});
        Step();
    }
    // A touch of the target, tagged `tag`, at `speed`, one contact point `offset` from the blade.
    void Touch(const char* tag, float speed, Vec2 offset) {
        target->tag = tag;
        Collision2D c;
        c.gameObject = target;
        c.rigidbody = body;
        c.relativeVelocity = {speed, 0};
        ContactPoint2D p;
        p.point = sword->transform().position() + offset;
        c.contacts.push_back(p);
        sword->OnCollisionEnter2D(c);
    }
    // The target's velocity after one step from rest: the push it got, times the step.
    Vec2 Pushed() {
        body->SetVelocity({});
        Step();
        return body->velocity();
    }
    EpeDoublePlayer* sword = nullptr;
    GameObject* target = nullptr;
    Rigidbody2D* body = nullptr;
};

TEST_F(OldSwordTest, BothFightersHoldItAndNoSlotWeapon) {
    ASSERT_TRUE(sword);
    EXPECT_TRUE(sword->active);
    ASSERT_TRUE(Part("EpeDouble d"));
    EXPECT_TRUE(Part("EpeDouble d")->GetComponent<EpeDoublePlayer>()->PlayerOneOrTwo);
    EXPECT_FALSE(Part("Sword"));
    EXPECT_FALSE(BattleGameManager::instance->OnePlayer);
}

TEST_F(OldSwordTest, LimbTouchPushesShowsTheSparkAndHalvesWhileItShows) {
    const float dt = 0.02f, k = sword->chocpower;
    GameObject* spark = sword->collision.get();
    ASSERT_TRUE(spark);
    spark->SetActive(false);
    Touch("membre", 30, {1, 0});  // factor 7.5: above 5, so the spark shows
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_NEAR(Pushed().x, 7.5f * k * dt, 1e-3f);
    ASSERT_TRUE(spark->activeSelf());
    Touch("tete", 30, {1, 0});  // the spark still shows: halved
    EXPECT_NEAR(Pushed().x, 9.5f / 2 * k * dt, 1e-3f);
    spark->SetActive(false);
    Touch("pointfaible", 14, {0, 2});  // factor 2: no spark, never halved
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_NEAR(Pushed().y, 2 * 2 * k * dt, 1e-3f);
}

TEST_F(OldSwordTest, ClashStunsRoundedAndCappedAndPushesAlongTheContact) {
    struct Case {
        float speed;
        int stun;
    } cases[] = {{30, 20}, {3.75f, 2}, {200, EpeDoublePlayer::kStunCap}};  // 2.5 rounds to even
    for (const Case& c : cases) {
        sword->choctime = 0;
        Touch("arme", c.speed, {0, 3});
        EXPECT_EQ(sword->choctime, c.stun) << c.speed;
        const Vec2 v = Pushed();
        EXPECT_NEAR(v.y, (c.speed + sword->chocpower) * 0.02f, 1e-3f) << c.speed;  // a unit direction
        EXPECT_NEAR(v.x, 0, 1e-4f);
    }
}

TEST_F(OldSwordTest, InactiveItNeitherPushesNorStunsNorMoves) {
    sword->active = false;
    Touch("tete", 50, {1, 0});
    Touch("arme", 50, {1, 0});
    EXPECT_EQ(sword->choctime, 0);
    EXPECT_NEAR(Pushed().Length(), 0, 1e-5f);
    sword->Propulsion = EpeDoublePlayer::kFull;
    sword->PowerhitReady = true;
    sword->timeFirsAtt = 500;
    Step(30);  // no release, no dash, no recharge while off
    EXPECT_EQ(sword->RecupHit, 0);
    EXPECT_EQ(sword->Propulsion, EpeDoublePlayer::kFull);
}

}  // namespace
}  // namespace sk::duel::test
