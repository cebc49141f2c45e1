// The boomerangs, the boots and the boxing gloves in the arena: when a thrown boomerang can be
// caught, the boots' leap and the blast on their next contact, a boot still counted by the
// out-of-bounds zones, and the gloves' dash holding its aim until the punches fly.
#include "duel/body/jambe.h"
#include "duel/duel_layers.h"
#include "duel/endgame.h"
#include "duel/weapons/tethered/boomerang.h"
#include "duel/weapons/tethered/boot.h"
#include "duel/weapons/tethered/gauntlet.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "duel_fixture.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace sk::duel::test {
namespace {

constexpr int kBoots = 8, kGloves = 9, kBoomerangs = 11, kSword = 1;

// The left fighter, from the keyboard, holds `left`; the computer on the right `right`.
class ThrownWeaponTest : public DuelTest {
protected:
    void Open(int left, int right = kSword, int map = 3) {
        OpenArena(map, {.weaponLeft = left, .weaponRight = right});
    }
    void Key(sk::Key k, bool down) { engine->GetSystem<InputSystem>().SimulateKey(k, down); }
    // Pushes the stick (right unless told) and lets go: a release once armed and cooled.
    void Tap(sk::Key k = Key::D) {
        Key(k, true);
        Step(3);
        Key(k, false);
        Step();
    }
};

TEST_F(ThrownWeaponTest, BoomerangIsCaughtOnlyAfterMoreThan20StepsInFlightAndWithin5Units) {
    struct Case {
        const char* what;
        float distance;  // where the boomerang is held from the hand during the flight
        int steps;       // in flight, the throw's own step included
        bool caught;
    };
    const Case cases[] = {
        {"by the hand for 20 steps", 1, 20, false},
        {"by the hand for 21 steps", 1, 21, true},
        {"out of reach for 60 steps", 5.5f, 60, false},
        {"just within reach after 40 steps", 4.8f, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(kBoomerangs);
        auto* boom = Part("Chaussure")->GetComponent<Boomerang>();
        ASSERT_TRUE(boom && boom->AutreBoomerang);
        Step(150);
        ASSERT_TRUE(boom->inHand());
        Tap();
        ASSERT_FALSE(boom->inHand());
        EXPECT_FALSE(boom->AutreBoomerang->GetComponent<Boomerang>()->inHand());  // both fly
        EXPECT_FLOAT_EQ(boom->BoomStat->DAMAGE, Boomerang::kThrownDamage);
        Rigidbody2D* body = boom->rb.get();
        for (int i = 1; i < c.steps && !boom->inHand(); ++i) {
            body->SetPosition(boom->bras->transform().position() + Vec2{c.distance, 0});
            body->SetVelocity({});
            Step();
        }
        EXPECT_EQ(boom->inHand(), c.caught);
        EXPECT_FLOAT_EQ(boom->BoomStat->DAMAGE, c.caught ? Boomerang::kHeldDamage : Boomerang::kThrownDamage);
        if (c.caught) {
            EXPECT_LT(boom->Distance, Boomerang::kCatchDistance);
            // Held at the hand again, not where the catch found it.
            Step(5);
            EXPECT_LT((body->position() - boom->bras->transform().position()).Length(), 0.3f);
        }
    }
}

TEST_F(ThrownWeaponTest, ThrownBoomerangFliesOutComesBackAndThrowsAgain) {
    Open(kBoomerangs);
    auto* boom = Part("Chaussure")->GetComponent<Boomerang>();
    Step(150);
    Tap(Key::A);  // away from the other fighter
    float farthest = 0;
    int steps = 0;
    while (!boom->inHand() && steps < 600) {
        Step();
        ++steps;
        farthest = std::max(farthest, boom->Distance);
        EXPECT_LE(boom->rb->velocity().Length(), Boomerang::kMaxSpeed + 1);
    }
    ASSERT_TRUE(boom->inHand()) << "never came back";
    EXPECT_GT(farthest, 6.0f);
    EXPECT_GT(steps, Boomerang::kCatchAfter);
    Tap();
    EXPECT_FALSE(boom->inHand());
}

TEST_F(ThrownWeaponTest, BoomerangThatHitsAFighterPassesThroughWithItsPairForAWhile) {
    Open(kBoomerangs);
    auto* boom = Part("Chaussure")->GetComponent<Boomerang>();
    GameObject* pair = boom->AutreBoomerang.get();
    Step(150);
    Tap();
    Collision2D hit;
    hit.gameObject = Part("Corps d");
    boom->OnCollisionEnter2D(hit);
    EXPECT_EQ(boom->gameObject()->layer(), layers::kIntangible);
    EXPECT_EQ(pair->layer(), layers::kIntangible);
    Step(10);
    EXPECT_EQ(pair->layer(), layers::kIntangible);  // the pair does not bring them back early
    Step(10);
    EXPECT_EQ(boom->gameObject()->layer(), boom->InitialLayer);
    EXPECT_EQ(pair->layer(), boom->InitialLayer);
}

TEST_F(ThrownWeaponTest, BootsLeapAndTheirNextContactWithinTheCooldownSetsOffTheBlast) {
    Open(kBoots);
    auto* boot = Part("Boot")->GetComponent<Boot>();
    ASSERT_TRUE(boot && Part("Boot 2"));
    GameObject* blast = boot->ExplosionYoyo.get();
    ASSERT_TRUE(blast);
    for (int i = 0; i < 150; ++i) {
        Step();
        ASSERT_FALSE(blast->activeSelf()) << "a contact before the ultimate, step " << i;
    }
    EXPECT_FLOAT_EQ(boot->vite->revSpeed, Boot::kLegSpeed);
    EXPECT_FLOAT_EQ(boot->vite2->revSpeed, Boot::kLegSpeed);
    const float before = boot->rb->position().y;
    Tap();
    EXPECT_EQ(boot->Cooldown, Boot::kCooldown - 1);
    EXPECT_EQ(boot->TrailYOYO->startColor, Color::White());
    float highest = before;
    int steps = 0;
    while (!blast->activeSelf() && steps < 150) {
        Step();
        ++steps;
        highest = std::max(highest, boot->rb->position().y);
    }
    ASSERT_TRUE(blast->activeSelf()) << "no blast";
    EXPECT_GT(highest, before + 0.5f);  // the leap
    const Vec2 at = blast->transform().position();
    const Boot* other = Part("Boot 2")->GetComponent<Boot>();
    EXPECT_LT(std::min((at - boot->rb->position()).Length(), (at - other->rb->position()).Length()), 1.0f);
    // Cooled again: the trail in the side colour, and no blast left waiting.
    Step(Boot::kCooldown);
    EXPECT_FALSE(boot->GoOn);
    EXPECT_EQ(boot->TrailYOYO->startColor, Color(0, 1, 1, 1));
}

TEST_F(ThrownWeaponTest, OnlyTheFirstContactAfterTheLeapExplodesAndOnlyWhileTheBlastIsNotShowing) {
    Open(kBoots);
    auto* boot = Part("Boot")->GetComponent<Boot>();
    GameObject* blast = boot->ExplosionYoyo.get();
    Step();
    boot->OnCollisionEnter2D(Collision2D{});
    EXPECT_FALSE(blast->activeSelf());  // not armed by a leap
    boot->GoOn = true;
    boot->OnCollisionEnter2D(Collision2D{});
    ASSERT_TRUE(blast->activeSelf());
    EXPECT_FALSE(boot->GoOn);
    EXPECT_EQ(blast->transform().position(), boot->transform().position());
    // The other boot's contact while the blast still shows leaves it where it is.
    auto* other = Part("Boot 2")->GetComponent<Boot>();
    const Vec2 shown = blast->transform().position();
    other->GoOn = true;
    other->OnCollisionEnter2D(Collision2D{});
    EXPECT_FALSE(other->GoOn);
    EXPECT_EQ(blast->transform().position(), shown);
}

TEST_F(ThrownWeaponTest, ABootInTheZoneLosesTheRoundForItsSide) {
    struct Case {
        const char* boot;
        int winner;  // endgame's: -1 the left fighter's part, 1 the right one's
    };
    for (const Case& c : {Case{"Boot", -1}, Case{"Boot d", 1}}) {
        SCOPED_TRACE(c.boot);
        Open(kBoots, kBoots, 24);
        Step();
        auto* zone = GameObject::Find("endgame")->GetComponent<endgame>();
        GameObject* boot = Part(c.boot);
        ASSERT_TRUE(zone && boot);
        EXPECT_EQ(zone->WinnerFor(*boot, false), c.winner);
        zone->OnTriggerEnter2D(boot->GetComponent<Collider2D>());
        EXPECT_TRUE(zone->STOP);
        BattleGameManager* m = BattleGameManager::instance.get();
        EXPECT_EQ(c.winner < 0 ? m->DroiteVictory : m->GaucheVictory, 1);
    }
}

TEST_F(ThrownWeaponTest, GlovesDashAlongTheAimHeldFromTheReleaseThenFlyAsPunchesAndComeBack) {
    Open(kGloves);
    auto* gloves = Part("Punch")->GetComponent<Gauntlet>();
    ASSERT_TRUE(gloves && gloves->AutreGloves && gloves->PunchJet1 && gloves->PunchJet2);
    Step(150);
    Tap();  // released pushing right
    ASSERT_EQ(gloves->UltTime, Gauntlet::kUltTime - 1);
    EXPECT_EQ(gloves->Cooldown, Gauntlet::kCooldown);
    EXPECT_EQ(gloves->imageGant->color, Color::Black());
    Key(Key::A, true);  // the stick turns left during the dash
    int dash = 0;
    while (gloves->UltTime > Gauntlet::kPunchAt) {
        dash += gloves->Propulse1->activeSelf();
        EXPECT_EQ(gloves->power, Vec2(1, 0)) << "UltTime " << gloves->UltTime;
        EXPECT_TRUE(gloves->glovesShown());
        Step();
    }
    EXPECT_EQ(dash, 29);
    EXPECT_FALSE(gloves->Propulse1->activeSelf());
    EXPECT_FALSE(gloves->glovesShown());
    for (const Ref<GameObject>& jet : {gloves->PunchJet1, gloves->PunchJet2}) {
        ASSERT_TRUE(jet->activeSelf());
        EXPECT_GT(jet->GetComponent<Rigidbody2D>()->velocity().x, 5);  // along the dash, not the new aim
    }
    Step();
    EXPECT_EQ(gloves->power, Vec2(-1, 0));  // free again once the punches are out
    while (gloves->UltTime > Gauntlet::kGlovesBackAt) Step();
    Key(Key::A, false);
    EXPECT_TRUE(gloves->glovesShown());
    for (Collider2D* c : gloves->AutreGloves->GetComponents<Collider2D>()) EXPECT_TRUE(c->enabled());
    while (gloves->Cooldown > 1) Step();
    EXPECT_EQ(gloves->imageGant->color, Color::White());
}

}  // namespace
}  // namespace sk::duel::test
