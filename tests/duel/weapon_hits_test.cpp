// Weapon hits: the push power by what was struck, the two timers, the side filter, and the
// small defensive pieces (shield bubble, breakable block, lifetime).
#include "duel/barre.h"
#include "duel/body/defend_ability.h"
#include "duel/duel_layers.h"
#include "duel/maps/props/blocker_controller.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "duel_fixture.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace sk::duel::test {
namespace {

using WCM = WeaponCollisionManager;

// The carried power matters as well as the part: a head goes from 50 at rest to about 116.7 with
// 200 carried, while a limb only goes from 10 to 40. A null stun pointer is accepted, even for a
// weapon.
TEST(WeaponHitPower, RestingWeaponStillPushesByWhatItStrikes) {
    struct Case {
        const char* tag;
        float power, expected;
    } cases[] = {
        {"arme", 0, 30},        {"pointfaible", 0, 125.0f / 3}, {"membre", 0, 10}, {"tete", 0, 50},
        {"arme", 200, 80},      {"membre", 200, 40},            {"tete", 200, 350.0f / 3},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(WCM::PowerAfter(c.tag, c.power, nullptr), c.expected) << c.tag << c.power;
}

TEST(WeaponHitPower, ClashCapsAtEightyAndStunsTheOwnArmAtMostAHundred) {
    // Starts at a value no clash should give, so a stun that was not written would show.
    float stun = -1;
    EXPECT_FLOAT_EQ(WCM::PowerAfter("arme", WCM::kMaxPower, &stun), 80);
    EXPECT_FLOAT_EQ(stun, 100);
    // The power carries from one contact point to the next, capped again.
    EXPECT_FLOAT_EQ(WCM::PowerAfter("arme", WCM::PowerAfter("arme", 70, &stun), &stun), 80);
    // The inner call writes the stun first and the outer one overwrites it, so 40 belongs to the
    // second contact, struck with the power carried over from the first.
    EXPECT_FLOAT_EQ(stun, 40);
}

// A weapon's damage of 0.3 is cut to two thirds on the weak point, half on a limb and five sixths
// on the head. Weapons and the ground take nothing.
TEST(WeaponHitPower, DamageByPart) {
    EXPECT_FLOAT_EQ(WCM::DamageFor("pointfaible", 0.3f), 0.2f);
    EXPECT_FLOAT_EQ(WCM::DamageFor("membre", 0.3f), 0.15f);
    EXPECT_FLOAT_EQ(WCM::DamageFor("tete", 0.3f), 0.25f);
    EXPECT_FLOAT_EQ(WCM::DamageFor("arme", 0.3f), 0);
    EXPECT_FLOAT_EQ(WCM::DamageFor("sol", 0.3f), 0);
}

// A blade and a struck part floating without gravity; contacts are handed in directly.
class HitTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        engine->BeginBuild();
        GameObject* b = GameObject::Create("blade");
        // The layer and BlueObject must agree: both put the blade on the left, which makes the
        // right body layer its enemy.
        b->SetLayer(layers::kLeftWeapon);
        b->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 1, .gravityScale = 0});
        hit = b->AddComponent<WCM>();
        hit->DAMAGE = 0.3f;
        hit->BlueObject = true;
        GameObject* t = GameObject::Create("part");
        t->transform().SetPosition({1, 0});
        // Without gravity or other forces, a sideways speed on the part can only come from the
        // blade's push.
        target = t->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 1, .gravityScale = 0});
        bar = GameObject::Create("bar")->AddComponent<barre>();
        hit->AutreJoueur = bar;
        engine->EndBuild();
        // Lets the new components start before the first strike.
        Step();
    }
    void Strike(const char* tag, int layer = layers::kRightBody) {
        target->gameObject()->tag = tag;
        target->gameObject()->SetLayer(layer);
        Collision2D c;
        c.gameObject = target->gameObject();
        c.rigidbody = target;
        c.contacts = {{{1, 0}, {-1, 0}, 0}};
        // Clears the speed left by an earlier push, so that Pushed() answers for this strike
        // alone. Damage is booked within the call below and can be read without a step.
        target->SetVelocity({});
        hit->OnCollisionEnter2D(c);
    }
    // The push shows in the velocity only after a physics step. That step also advances the
    // blade's timers, so each call has to be counted in a test's timing.
    bool Pushed() {
        Step();
        return target->velocity().x > 0.01f;
    }
    WCM* hit = nullptr;
    Rigidbody2D* target = nullptr;
    barre* bar = nullptr;
};

// Counting the step inside each Pushed(), the strikes fall 0, 4, 6 and 11 steps after the first.
// The bar goes from 1 to 0.75 by the head's 0.25, stays there at step 4, then loses 0.15 for each
// limb hit, to 0.6 and 0.45.
TEST_F(HitTest, DamageWithoutPushSixToTenStepsAfterAPush) {
    Strike("tete");
    EXPECT_TRUE(Pushed());
    EXPECT_FLOAT_EQ(bar->Hp, 0.75f);
    Step(3);  // 4 steps after the push: neither counts (nor on the 5th)
    Strike("tete");
    EXPECT_FALSE(Pushed());
    EXPECT_FLOAT_EQ(bar->Hp, 0.75f);
    Step();
    Strike("membre");  // the 6th step: damage, no push, the timers keep running
    EXPECT_FLOAT_EQ(bar->Hp, 0.6f);
    EXPECT_FALSE(Pushed());
    Step(4);           // the 11th: both again
    Strike("membre");
    EXPECT_FLOAT_EQ(bar->Hp, 0.45f);
    EXPECT_TRUE(Pushed());
}

TEST_F(HitTest, AttackOnlyEnemyIgnoresWeaponsAndOwnSide) {
    hit->AttackOnlyEnnemy = true;
    Strike("arme", layers::kRightWeapon);
    EXPECT_FALSE(Pushed());
    Strike("membre", layers::kLeftBody);
    EXPECT_FALSE(Pushed());
    EXPECT_FLOAT_EQ(bar->Hp, 1);
    // Only two steps have passed since the first refused strike, so this hit landing in full also
    // shows that refused strikes do not start the timers.
    Strike("membre", layers::kRightBody);
    EXPECT_TRUE(Pushed());
    EXPECT_FLOAT_EQ(bar->Hp, 0.85f);
}

TEST_F(HitTest, WithoutABarItStillPushes) {
    hit->AutreJoueur = nullptr;
    Strike("pointfaible");
    EXPECT_TRUE(Pushed());
}

TEST_F(DuelTest, ShieldGrowsThenWearsDownUnderWeapons) {
    engine->BeginBuild();
    GameObject* g = GameObject::Create("Shield");
    g->transform().SetLocalScale({0.5f, 0.5f});
    auto* bubble = g->AddComponent<DefendAbility>();
    // Growing by whole units from the base scale of 0.5, the bubble is still below 6 at 5.5 and
    // grows once more, so it stops at 6.5, past sizeMax.
    bubble->sizeMax = 6;
    bubble->growFactor = 1;
    auto* life = g->AddComponent<DestroyerManager>();
    life->timeToDesactive = 40;
    GameObject* sword = GameObject::Create("sword");
    sword->tag = "arme";
    engine->EndBuild();
    Collision2D c;
    c.gameObject = sword;
    Step(2);
    bubble->OnCollisionEnter2D(c);  // still small: a hit changes nothing
    EXPECT_FALSE(bubble->attackedShield);
    Step(10);
    EXPECT_FLOAT_EQ(bubble->size, 6.5f);
    // Once grown, each weapon contact takes one unit off: 6.5, 5.5, 4.5. Both count although no
    // step lies between them.
    bubble->OnCollisionEnter2D(c);
    bubble->OnCollisionEnter2D(c);
    EXPECT_FLOAT_EQ(bubble->size, 4.5f);
    EXPECT_FLOAT_EQ(g->transform().localScale().x, 4.5f);
    Step(5);
    EXPECT_FLOAT_EQ(bubble->size, 4.5f);  // no more growth once struck
    // By now 57 steps have run since the bubble was built, well over its lifetime of 40.
    Step(40);
    EXPECT_FALSE(g->activeSelf());        // its lifetime ran out
    g->SetActive(true);
    EXPECT_FLOAT_EQ(bubble->size, 0.5f);  // regrows from its base size
    EXPECT_FALSE(bubble->attackedShield);
}

TEST_F(DuelTest, BlockBreaksOnItsSeventeenthWeaponContact) {
    engine->BeginBuild();
    GameObject* g = GameObject::Create("block");
    auto* block = g->AddComponent<BlockerController>();
    GameObject* sword = GameObject::Create("sword");
    sword->tag = "arme";
    engine->EndBuild();
    Step();
    Collision2D c;
    c.gameObject = sword;
    // All contacts come within one step and still count, so unlike the blade's hits they have no
    // waiting time between them.
    for (int i = 0; i < 16; ++i) block->OnCollisionEnter2D(c);
    EXPECT_TRUE(g->activeSelf());
    block->OnCollisionEnter2D(c);
    EXPECT_FALSE(g->activeSelf());
    EXPECT_FLOAT_EQ(block->Hp, 1);  // whole again when switched off
}

}  // namespace
}  // namespace sk::duel::test
