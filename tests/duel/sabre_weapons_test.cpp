// The lightsaber, the saw, the scythe and the ice-cream cone in the arena: the sabre's two
// forms and its force powers, the other sabre's empty release, the saw's long blade and its
// return, the scythe's closing ring and its ghost wielder, the cone's scoop and its eruption.
#include "duel/duel_layers.h"
#include "duel/weapons/axes/montagne_app.h"
#include "duel/weapons/melee/faux.h"
#include "duel/weapons/melee/ice_cream.h"
#include "duel/weapons/melee/lightsab.h"
#include "duel/weapons/melee/sci.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "duel_fixture.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace sk::duel::test {
namespace {

// The left fighter, from the keyboard, holds `left`; the computer on the right the sword.
class MeleeArenaTest : public DuelTest {
protected:
    // Opens arena 3 with a weapon number for each side. The tests then fetch the weapon by its
    // object name, so number and name must match: 25 gives "Lightsaber" and 17 gives "Faux".
    void Open(int left, int right = 1) { OpenArena(3, {.weaponLeft = left, .weaponRight = right}); }
};

TEST_F(MeleeArenaTest, LightsaberReleasesToggleTheDoubleBladeWithItsColliderHitsAndHandLimits) {
    Open(25);
    auto* sabre = Part("Lightsaber")->GetComponent<lightsab>();
    ASSERT_TRUE(sabre && sabre->MainSabre);
    GameObject* other = sabre->AutreSabre.get();
    ASSERT_TRUE(other && other->activeSelf());
    auto* box = sabre->gameObject()->GetComponent<BoxCollider2D>();
    // Lets the sabre's starting wait run out, so that the first release is taken.
    Step(150);
    struct Case {
        bool twin;
        Vec2 offset, size;
        float damage, member, smallMember, weapon, limit;
    };
    // The double form comes up twice to show that going back to single and out again restores each
    // value. The longer box grows at one end only: its centre moves down by 1.538, half of the
    // 3.076 added to its length, so the top edge stays at about 2.433 in both forms.
    for (const Case& c : {Case{true, {0, -1.610428f}, {0.27f, 8.0871f}, 0.06f, 17, 22, 6.5f, 180},
                          Case{false, {0, -0.0724f}, {0.27f, 5.011055f}, 0.025f, 13, 17, 4.5f, 90},
                          Case{true, {0, -1.610428f}, {0.27f, 8.0871f}, 0.06f, 17, 22, 6.5f, 180}}) {
        Step(12);  // cooled again
        Tap();
        SCOPED_TRACE(c.twin ? "double" : "single");
        EXPECT_EQ(sabre->DoubleActive, c.twin);
        // The cooldown is set and already counted down once within the release step, hence the 1
        // taken off.
        EXPECT_EQ(sabre->Cooldown, lightsab::kCooldown - 1);
        EXPECT_FLOAT_EQ(box->offset().y, c.offset.y);
        EXPECT_FLOAT_EQ(box->size().x, c.size.x);
        EXPECT_FLOAT_EQ(box->size().y, c.size.y);
        const WeaponCollisionManager* hit = sabre->saberStat.get();
        EXPECT_FLOAT_EQ(hit->DAMAGE, c.damage);
        EXPECT_FLOAT_EQ(hit->chocpowerMember, c.member);
        EXPECT_FLOAT_EQ(hit->chocpowerSmallMember, c.smallMember);
        EXPECT_FLOAT_EQ(hit->chocpowerWeapon, c.weapon);
        EXPECT_FLOAT_EQ(sabre->mainHing->limits().min, -c.limit);
        EXPECT_FLOAT_EQ(sabre->mainHing->limits().max, c.limit);
        // The second sabre and the double blade's picture stand in for each other: one of them is
        // shown and the other hidden.
        EXPECT_EQ(other->activeSelf(), !c.twin);
        EXPECT_EQ(sabre->doubleSabreApp->activeSelf(), c.twin);
    }
}

TEST_F(MeleeArenaTest, ReleaseOnTheOtherSabreOnlyCoolsItDown) {
    Open(25);
    auto* sabre = Part("Lightsaber")->GetComponent<lightsab>();
    // The second sabre runs the same class as the first, and its MainSabre flag is what makes its
    // release an empty one.
    auto* other = sabre->AutreSabre->GetComponent<lightsab>();
    ASSERT_TRUE(other && !other->MainSabre);
    Step(150);
    sabre->Cooldown = 1000;  // the main sabre cannot arm: only the other one releases
    // Taken before the release, like the damage below, to show that the empty release neither
    // counts as an ultimate nor changes the sabre's hits.
    const int fired = BattleGameManager::instance->ultimatesFired[0];
    const float damage = other->saberStat->DAMAGE;
    Tap();
    EXPECT_EQ(other->Cooldown, lightsab::kCooldown - 1);
    EXPECT_FALSE(other->DoubleActive);
    EXPECT_FALSE(sabre->DoubleActive);
    EXPECT_TRUE(other->gameObject()->activeSelf());
    EXPECT_FALSE(sabre->doubleSabreApp->activeSelf());
    // This is the single blade's length, so the box did not grow to the double form's 8.0871.
    EXPECT_FLOAT_EQ(other->gameObject()->GetComponent<BoxCollider2D>()->size().y, 5.011055f);
    EXPECT_FLOAT_EQ(other->saberStat->DAMAGE, damage);
    EXPECT_EQ(BattleGameManager::instance->ultimatesFired[0], fired);
}

TEST_F(MeleeArenaTest, ChargedLightningIsSpentWithTheNextReleaseAndStrikesForNineSteps) {
    Open(25);
    auto* sabre = Part("Lightsaber")->GetComponent<lightsab>();
    GameObject* strike = sabre->forceEclairPower.get();
    Step(150);
    sabre->CancelInvoke("PowerRandom");  // no draw of its own during the test
    sabre->powerAcitavtion = false;
    sabre->Charge(7);
    EXPECT_FALSE(sabre->powerAcitavtion);  // only 3 and 5 charge anything
    sabre->Charge(lightsab::kLightning);
    ASSERT_TRUE(sabre->powerAcitavtion);
    EXPECT_TRUE(sabre->forceEclair->activeSelf());
    // Calling the draw while a power is charged must leave it alone. Without that rule the
    // lightning could be replaced before the release below spends it.
    sabre->PowerRandom();  // a charged power is kept until spent
    EXPECT_EQ(sabre->power, lightsab::kLightning);

    Key(Key::D, true);
    Step(3);
    Key(Key::D, false);
    Step();  // the release: the stick pointed right, so the strike's +y points right
    EXPECT_FALSE(sabre->powerAcitavtion);
    EXPECT_FALSE(sabre->forceEclair->activeSelf());
    ASSERT_TRUE(strike->activeSelf());
    EXPECT_NEAR(strike->transform().up().x, 1, 1e-3);
    auto* box = strike->GetComponent<BoxCollider2D>();
    // Counted from 1 because the strike is already on in the release step, so eight more steps
    // make the nine. The check inside the loop leaves out the step that switches the box off.
    int on = 1;  // the release step
    while (box->enabled() && on < 30) {
        Step();
        if (box->enabled()) ++on;
    }
    EXPECT_EQ(on, 9);
    EXPECT_FALSE(sabre->forcePunchPower->activeSelf());
}

TEST_F(MeleeArenaTest, SawBladeGrowsFiveTimesLongerAndComesBackEightyFiveStepsLater) {
    Open(18);
    auto* saw = Part("Scie")->GetComponent<SCi>();
    ASSERT_TRUE(saw && Part("Scie manche"));
    // The child named "lame" is what gets stretched. Scaling the saw itself would stretch
    // everything attached to it, so its own scale is checked as well.
    Transform* blade = saw->transform().Find("lame");
    ASSERT_TRUE(blade);
    Step(150);
    Tap();
    EXPECT_FLOAT_EQ(blade->localScale().y, 5);
    EXPECT_FLOAT_EQ(blade->localScale().x, 1);
    EXPECT_FLOAT_EQ(saw->transform().localScale().y, 1);  // the saw itself keeps its size
    EXPECT_EQ(saw->symboleUlt->color, Color::Black());
    int steps = 0;
    // The limit of 1.5 lies between the long scale of 5 and the normal 1, so the loop ends at the
    // step in which the blade comes back.
    while (blade->localScale().y > 1.5f && steps < 200) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 85);  // long from the release step to 84 steps after it
    EXPECT_FLOAT_EQ(blade->localScale().y, 1);
    // Further steps without a release show that the blade does not grow again by itself.
    Step(100);
    EXPECT_FLOAT_EQ(blade->localScale().y, 1);
}

TEST_F(MeleeArenaTest, ScytheRingClosesInFollowingTheScytheWhileTheWielderIsAGhostForFiftySteps) {
    Open(17);
    auto* scythe = Part("Faux")->GetComponent<Faux>();
    GameObject* ring = scythe->ObjectEnvoi.get();
    ASSERT_TRUE(ring);
    GameObject* head = Part("Tete");
    Step(150);
    Tap();
    ASSERT_TRUE(ring->activeSelf());
    EXPECT_FLOAT_EQ(scythe->ringRadius(), 15);
    EXPECT_EQ(head->layer(), layers::kIntangible);
    EXPECT_FLOAT_EQ(head->GetComponent<SpriteRenderer>()->color.a, 0.35f);
    EXPECT_EQ(scythe->gameObject()->layer(), layers::kLeftWeapon);  // the scythe still strikes
    // The ring loses 0.16 a step from its start of 15, so after the tenth step it is at 13.4.
    for (int n = 1; n <= 10; ++n) {
        Step();
        ASSERT_NEAR(scythe->ringRadius(), 15 - 0.16f * n, 1e-3) << "step " << n;
    }
    EXPECT_LT((ring->transform().position() - scythe->transform().position()).Length(), 0.5f);
    // Together with the ten steps above this makes 49, the last step as a ghost. The fiftieth
    // brings back the body layer and the full colour.
    Step(39);
    EXPECT_EQ(head->layer(), layers::kIntangible);
    Step();  // Cooldown 320: solid again
    EXPECT_EQ(head->layer(), layers::kLeftBody);
    EXPECT_FLOAT_EQ(head->GetComponent<SpriteRenderer>()->color.a, 1);
    // The ring needs 15 / 0.16 = 93.75 steps to close, so it reaches zero in the 94th. At 110
    // steps in all, a radius without a lower bound would be negative.
    Step(60);  // past the end of the shrink: closed, never below nothing
    EXPECT_FLOAT_EQ(scythe->ringRadius(), 0);
}

TEST_F(MeleeArenaTest, ConeLaunchesItsScoopAndEachScoopRaisesAnEruptionWhereItLands) {
    Open(10, 10);
    auto* cone = Part("IceCream")->GetComponent<IceCream>();
    auto* red = Part("IceCream d")->GetComponent<IceCream>();
    ASSERT_TRUE(cone && red);
    // The ready colours depend on the side and are looked at after one step: cyan on the left, red
    // on the right.
    Step();
    EXPECT_EQ(cone->symboleUlt->color, Color(0, 1, 1, 1));
    EXPECT_EQ(red->symboleUlt->color, Color(1, 0, 0, 1));
    GameObject* scoop = cone->Montagne.get();
    auto* landing = scoop->GetComponent<MontagneApp>();
    // Two fields share the name Montagne: the cone's is the scoop it launches, and the scoop's is
    // the eruption raised where it lands.
    GameObject* rock = landing->Montagne.get();
    Step(150);
    // The second use shows that the same scoop and the same eruption work again after a first
    // flight.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        cone->Cooldown = 0;
        // Hidden by hand so that the loop below sees the eruption of this use and not the one left
        // from the use before.
        rock->SetActive(false);
        Tap();
        ASSERT_TRUE(scoop->activeSelf());
        EXPECT_EQ(cone->Cooldown, IceCream::kCooldown - 1);
        EXPECT_EQ(cone->symboleUlt->color, Color::White());
        const Vec2 out = cone->transform().up();
        // The dot product takes the part of the scoop's speed that points along the cone, so a
        // scoop thrown sideways or backwards would fail.
        EXPECT_GT(Vec2::Dot(scoop->GetComponent<Rigidbody2D>()->velocity(), out), 5);  // out of the cone
        int steps = 0;
        while (!rock->activeSelf() && steps < 150) {
            Step();
            ++steps;
        }
        EXPECT_TRUE(rock->activeSelf()) << "no eruption where the scoop landed";
    }
}

}  // namespace
}  // namespace sk::duel::test
