// The axes in the arena: the electric axe's throw, flight back and catch with its cooldown
// waiting meanwhile, its next ultimate after a wind, and the battle axe's leap and slam with
// its one eruption per use; the eruption's growth and its landing trigger on launched objects.
#include <set>

#include "duel/duel_layers.h"
#include "duel/weapons/axes/axes_gear.h"
#include "duel/weapons/axes/double_axe.h"
#include "duel/weapons/axes/hache.h"
#include "duel/weapons/axes/montagne.h"
#include "duel/weapons/axes/montagne_app.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "duel_fixture.h"
#include "platform/input/input_system.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace sk::duel::test {
namespace {

// The left fighter, from the keyboard, holds `left`; the computer on the right `right`.
class AxeArenaTest : public DuelTest {
protected:
    // In these tests weapon 31 is the electric axe and 19 the battle axe; the opponent holds
    // weapon 1 throughout.
    void Open(int left, int right) { OpenArena(3, {.weaponLeft = left, .weaponRight = right}); }
};

TEST_F(AxeArenaTest, ThrownAxeFliesOutComesBackAndItsCooldownWaitsUntilCaught) {
    Open(31, 1);
    auto* axe = Part("electricAxe")->GetComponent<DoubleAxe>();
    ASSERT_TRUE(axe);
    ASSERT_TRUE(Part("electricAxe manche"));
    Step(150);
    // The ultimate is normally drawn when the previous one is used. Setting it by hand makes the
    // next tap a throw on every run.
    axe->PowerChoice = DoubleAxe::kThrow;
    Tap();
    ASSERT_TRUE(axe->Throw);
    EXPECT_FLOAT_EQ(axe->Cooldown, DoubleAxe::kThrowCooldown);
    EXPECT_TRUE(axe->portalCarried());
    // Blade and handle have their own damage in flight; the blade's must be back to its normal
    // value after the catch.
    EXPECT_FLOAT_EQ(axe->lameChar->DAMAGE, DoubleAxe::kThrownBladeDamage);
    EXPECT_FLOAT_EQ(axe->mancheChar->DAMAGE, DoubleAxe::kThrownHandleDamage);

    const Vec2 hand = axe->bras->transform().position();
    float farthest = 0;
    int steps = 0;
    // 1500 steps are 30 s of play, a limit that turns an axe that never returns into a failure
    // instead of an endless loop.
    while (axe->Throw && steps < 1500) {
        Step();
        ++steps;
        // The cooldown must stay at its full value on every step of the flight. Otherwise a long
        // throw would be ready again the moment it is caught.
        EXPECT_FLOAT_EQ(axe->Cooldown, DoubleAxe::kThrowCooldown) << "step " << steps;
        farthest = std::max(farthest, (axe->rbSword->position() - hand).Length());
    }
    ASSERT_FALSE(axe->Throw) << "never caught";
    EXPECT_GE(steps, 25);  // 0.5 s of free flight before it turns back
    EXPECT_GT(farthest, 3.0f);
    EXPECT_FALSE(axe->Return);
    EXPECT_FALSE(axe->portalCarried());
    Step(3);  // "ActivateAxe" 0.02 s after the catch
    EXPECT_TRUE(Part("electricAxe manche"));
    EXPECT_TRUE(axe->Lame->activeSelf());
    EXPECT_FLOAT_EQ(axe->lameChar->DAMAGE, DoubleAxe::kBladeDamage);
    EXPECT_LT(axe->Cooldown, DoubleAxe::kThrowCooldown);  // runs again
    EXPECT_LT((axe->rbSword->position() - axe->bras->transform().position()).Length(), 3.0f);
}

// Uses each ultimate 40 times and collects what is drawn next. If the draw is even, the chance
// that one of three values never turns up is below one in a million, so the sets can be compared
// exactly.
TEST_F(AxeArenaTest, AfterAWindTheNextUltimateIsNeverAWindAfterOthersAnyMayCome) {
    Open(31, 1);
    auto* axe = Part("electricAxe")->GetComponent<DoubleAxe>();
    Step(150);
    struct Case {
        int used;
        float cooldown;
        std::set<int> allowed;
    };
    for (const Case& c : {Case{DoubleAxe::kWind, DoubleAxe::kWindCooldown, {0, 1}},
                          Case{DoubleAxe::kPunch, DoubleAxe::kPunchCooldown, {0, 1, 2}}}) {
        std::set<int> seen;
        for (int i = 0; i < 40; ++i) {
            axe->PowerChoice = c.used;
            // Clearing the cooldown and the rage lets the next tap fire at once, without waiting
            // out the real time.
            axe->Cooldown = 0;
            axe->rage = false;
            Tap();
            ASSERT_FLOAT_EQ(axe->Cooldown, c.cooldown) << "used " << c.used;
            seen.insert(axe->PowerChoice);
        }
        // Equality checks both directions: nothing forbidden was drawn, and everything allowed
        // was.
        EXPECT_EQ(seen, c.allowed) << "after " << c.used;
    }
}

TEST_F(AxeArenaTest, WindBlowsOnlyOnceItHasGathered) {
    Open(31, 1);
    auto* axe = Part("electricAxe")->GetComponent<DoubleAxe>();
    Step(150);
    axe->PowerChoice = DoubleAxe::kWind;
    Tap();
    ASSERT_TRUE(axe->Wind);
    ASSERT_TRUE(axe->Vent->activeSelf());
    Step(50);  // windPower reaches -40 at 55 steps after the release
    // The wind object is already active here but does not push yet: at 50 steps the power is still
    // short of its threshold.
    EXPECT_FLOAT_EQ(axe->WindParam->forceMagnitude, 0);
    Step(20);
    // By 70 steps the threshold is passed and the force is negative, so the wind blows against the
    // effector's own direction.
    EXPECT_LT(axe->WindParam->forceMagnitude, -5);
    Step(200);
    EXPECT_FALSE(axe->Wind);
    // The force has to be reset as well as the object hidden, or the next wind would start at full
    // strength without gathering.
    EXPECT_FLOAT_EQ(axe->WindParam->forceMagnitude, 0);
    EXPECT_FALSE(axe->Vent->activeSelf());
}

TEST_F(AxeArenaTest, BattleAxeTouchRaisesTheEruptionOnlyDuringTheSlamAndOncePerUse) {
    Open(19, 1);
    auto* axe = Part("Hache")->GetComponent<Hache>();
    ASSERT_TRUE(axe && axe->Montagne);
    GameObject* rock = axe->Montagne.get();
    engine->BeginBuild();
    GameObject* ground = GameObject::Create("ground");
    // The tag is the only difference between the ground and the crate, so it alone decides whether
    // a touch raises the rock.
    ground->tag = "sol";
    GameObject* other = GameObject::Create("crate");
    engine->EndBuild();
    struct Case {
        int cooldown;
        bool raised;
    };
    // The cooldown counts down through the move, so high values are the leap. Touches count from
    // 244 down to 1: 245 is one step too early and 0 is already over.
    for (const Case& c : {Case{270, false}, Case{251, false}, Case{245, false}, Case{244, true}, Case{120, true},
                          Case{1, true}, Case{0, false}, Case{-30, false}}) {
        rock->SetActive(false);
        // Impact remembers that this use has had its eruption. Left set, it would block the cases
        // that follow the first raised one.
        axe->Impact = false;
        axe->Cooldown = c.cooldown;
        // The crate goes first, because after a successful ground touch Impact would refuse it
        // whatever its tag.
        axe->Touch(*other);
        EXPECT_FALSE(rock->activeSelf()) << "untagged, cooldown " << c.cooldown;
        axe->Touch(*ground);
        EXPECT_EQ(rock->activeSelf(), c.raised) << "cooldown " << c.cooldown;
        EXPECT_EQ(axe->Impact, c.raised);
    }
    // Once raised, not again in the same use, even after the first one is gone.
    rock->SetActive(false);
    axe->Impact = false;
    axe->Cooldown = 230;
    axe->Touch(*ground);
    ASSERT_TRUE(rock->activeSelf());
    rock->SetActive(false);
    // Impact is deliberately not cleared here: the cooldown is still inside the window and only
    // Impact holds the second eruption back.
    axe->Cooldown = 200;
    axe->Touch(*ground);
    EXPECT_FALSE(rock->activeSelf());
}

TEST_F(AxeArenaTest, BattleAxeLeapsSlamsOnItsOwnLayerAndRaisesOneEruption) {
    Open(19, 1);
    auto* axe = Part("Hache")->GetComponent<Hache>();
    GameObject* rock = axe->Montagne.get();
    Rigidbody2D* torso = axe->Corps.get();
    Step(150);
    const float before = torso->position().y;
    Tap();
    // The step that starts the leap also counts the cooldown down once, hence one less than the
    // full value.
    ASSERT_EQ(axe->Cooldown, Hache::kCooldown - 1);
    EXPECT_EQ(axe->gameObject()->layer(), layers::kLeftSpecial);
    // The torso may not turn during the move, and the constraint has to be lifted again at its
    // end, as the last line checks.
    EXPECT_TRUE(torso->constraints() & RigidbodyConstraints2D::FreezeRotation);
    EXPECT_FALSE(axe->Impact);
    Step(19);
    EXPECT_GT(torso->position().y, before + 1);  // the leap
    int raised = 0;
    bool was = rock->activeSelf();
    // Runs five steps beyond the point where the layer changes back, so the checks after the loop
    // see the weapon at rest.
    while (axe->Cooldown > Hache::kLayerBackAt - 5) {
        Step();
        // Counts changes from hidden to shown, so an eruption that stays up for many steps counts
        // once.
        if (rock->activeSelf() && !was) ++raised;
        was = rock->activeSelf();
    }
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(raised == 1, axe->Impact);
    EXPECT_EQ(axe->gameObject()->layer(), layers::kLeftWeapon);
    EXPECT_FALSE(torso->constraints() & RigidbodyConstraints2D::FreezeRotation);
}

TEST_F(AxeArenaTest, EruptionGrowsTowardsItsSizeStartsAfreshAndRisesWhereALaunchedObjectLands) {
    Open(19, 1);
    GameObject* rock = Part("Hache")->GetComponent<Hache>()->Montagne.get();
    const EruptionBuild& b = EruptionTuning();
    rock->SetActive(true);
    Step(30);
    // The height closes in on Maxtaille times rationGrossi, and the width is that height divided
    // by rationTaille. The tolerance allows for growth that nears its end value without quite
    // reaching it.
    EXPECT_NEAR(rock->transform().localScale().y, b.Maxtaille * b.rationGrossi, 0.02f);
    EXPECT_NEAR(rock->transform().localScale().x, b.Maxtaille * b.rationGrossi / b.rationTaille, 0.02f);
    rock->SetActive(false);
    // Hiding the rock sets its size back to 0 right away, so the next eruption grows from nothing
    // and does not appear full-sized.
    EXPECT_FLOAT_EQ(rock->transform().localScale().y, 0);
    EXPECT_FLOAT_EQ(rock->GetComponent<Montagne>()->taille, 0);

    engine->BeginBuild();
    GameObject* shot = GameObject::Create("shot");
    shot->transform().SetPosition({4, 2});
    RaiseEruptionOnLanding(shot, rock);
    engine->EndBuild();
    auto* app = shot->GetComponent<MontagneApp>();
    // The handler is called with an empty collision: where the object stands decides the place,
    // not what it hit.
    app->OnCollisionEnter2D(Collision2D{});
    EXPECT_TRUE(rock->activeSelf());
    // Only the horizontal position is compared with the shot's; the height is left open.
    EXPECT_FLOAT_EQ(rock->transform().position().x, 4);
    EXPECT_FALSE(app->enabled());  // one eruption per launch
}

}  // namespace
}  // namespace sk::duel::test
