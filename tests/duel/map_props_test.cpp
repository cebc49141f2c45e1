// The duel maps' scripted props, each on the map that carries it: the vanishing block's shrink,
// the block dropper and the meteor spawner with their pools, the moving platform's legs, the
// spinner's wait, the station's alarms, the bumper's flash, the shimmer's turning points, the
// growth power-up and the flash fade.
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "duel/maps/props/blockrepul.h"
#include "duel/maps/props/chutebloc.h"
#include "duel/maps/props/colide_reset_jump.h"
#include "duel/maps/props/createrrain.h"
#include "duel/maps/props/gare_manager.h"
#include "duel/maps/props/meteore_apparition.h"
#include "duel/maps/props/movible_object.h"
#include "duel/maps/props/round_go.h"
#include "duel/maps/props/transition_in_scene.h"
#include "duel/maps/props/wave_modulation.h"
#include "duel_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace sk::duel::test {
namespace {

// Map indices of the props' maps.
constexpr int kBridgeMap = 1, kDuskMap = 0, kStairsMap = 9, kCrateMap = 10, kBumperMap = 20, kStationMap = 25,
              kMeadowMap = 26, kMoonMap = 15;

// Shared helpers for the prop tests. They open a map, fetch its props or build a bare one, and the
// tests then call contact handlers directly or step the engine and read the props' public fields.
class MapPropTest : public DuelTest {
protected:
    // The arena on `map`, with the map in place (it is spawned as the scene starts).
    void Open(int map) {
        OpenArena(map);
        // This step counts for the props as well: a counter that starts with the map already
        // stands one step in when Open returns.
        Step();
    }
    // The first `T` of the running map (its object named `name`).
    template <typename T> T* Prop(const std::string& name) {
        // Props that start switched off are found too. A missing object and a missing component
        // both give nullptr, so callers assert the result before using it.
        GameObject* g = GameObject::FindIncludingInactive(name);
        return g ? g->GetComponent<T>() : nullptr;
    }
    // A bare object made in the running scene, `build` adding what it needs.
    template <typename F> GameObject* Bare(const std::string& name, F build) {
        // Between BeginBuild and EndBuild the new components do not start yet, so build can add
        // one and then set its fields. The mover test relies on this: it sets time1Max after
        // AddComponent and finds time1 already filled from it.
        engine->BeginBuild();
        GameObject* g = GameObject::Create(name);
        build(g);
        engine->EndBuild();
        return g;
    }
    static int ActiveCount(std::span<const Ref<GameObject>> pool) {
        int n = 0;
        // An empty reference counts as inactive, so a pool with unfilled slots can be counted too.
        for (const auto& g : pool) n += g && g->activeSelf();
        return n;
    }
};

TEST_F(MapPropTest, VanishingBlockHoldsUntilTouchedThenShrinksAndGoesBelowFiveHundredths) {
    Open(kBridgeMap);
    auto* block = Prop<chutebloc>("chutebloc");
    ASSERT_TRUE(block);
    Step(20);  // the fighters are still frozen: nothing touched it
    EXPECT_FLOAT_EQ(block->transform().localScale().x, chutebloc::kFullScale);
    EXPECT_EQ(block->time, 0);

    // The handler is called directly with an empty collision, so the test does not depend on a
    // fighter landing on the block.
    block->OnCollisionEnter2D(Collision2D{});
    EXPECT_FLOAT_EQ(block->time, 5.48f);
    Step();
    // The scale is written before the count drops by 0.02, so it trails by one step: 5.48 is shown
    // while the count already reads 5.46.
    EXPECT_FLOAT_EQ(block->transform().localScale().x, 5.48f);
    EXPECT_FLOAT_EQ(block->transform().localScale().y, 5.48f);
    EXPECT_NEAR(block->time, 5.46f, 1e-4);
    Step(99);
    // A later contact does not start it over.
    block->OnCollisionEnter2D(Collision2D{});
    // After 100 steps the count is 5.48 - 2.00 = 3.48 and the scale, one step behind, 3.50. A
    // restart would have put the count back to 5.48.
    EXPECT_NEAR(block->time, 5.48f - 0.02f * 100, 1e-3);
    EXPECT_NEAR(block->transform().localScale().x, 5.48f - 0.02f * 99, 1e-3);
    // Carries on from the 100 steps already run, so the total can be compared with 272; the limit
    // of 400 ends the loop if the block stays.
    int steps = 100;
    while (block->gameObject()->activeSelf() && steps < 400) {
        Step();
        ++steps;
    }
    // Gone on the step its count fell below 0.05 (5.48 - 0.02 × 272 = 0.04), its last look small.
    EXPECT_NEAR(steps, 272, 1);
    EXPECT_LT(block->time, chutebloc::kGone);
    // The last scale written is the count before the final drop, 5.48 - 0.02 × 271 = 0.06.
    EXPECT_LT(block->transform().localScale().x, 0.1f);
}

TEST_F(MapPropTest, DropperDropsAfterItsFirstWaitInsideItsBoxAndSkipsWhenEveryBlockIsOut) {
    Open(kCrateMap);
    auto* dropper = Prop<Createrrain>("Createrrain");
    ASSERT_TRUE(dropper);
    ASSERT_EQ(dropper->blocs.size(), 3u);
    EXPECT_EQ(ActiveCount(dropper->blocs), 0);
    // With the step taken in Open, this stops two steps short of the first drop. The four steps
    // after it end two past the drop, which leaves room for rounding in the division.
    Step(static_cast<int>(dropper->TimeDepartBloc / 0.02f) - 3);
    EXPECT_EQ(ActiveCount(dropper->blocs), 0);
    Step(4);
    ASSERT_EQ(ActiveCount(dropper->blocs), 1);
    GameObject* first = dropper->blocs[0].get();
    ASSERT_TRUE(first->activeSelf());  // the pool is scanned from the front
    EXPECT_GE(first->transform().position().x, dropper->MinPosition);
    EXPECT_LE(first->transform().position().x, dropper->MaxPosition);
    // The lower bound gives one unit of slack because the block may have fallen for a few steps
    // since it was placed.
    EXPECT_GT(first->transform().position().y, dropper->hauteurObjectmin - 1);  // it has begun to fall
    EXPECT_LE(first->transform().position().y, dropper->hauteurObjectmax);

    dropper->CreateBloc();
    dropper->CreateBloc();
    ASSERT_EQ(ActiveCount(dropper->blocs), 3);
    std::vector<Vec2> at;
    for (const auto& b : dropper->blocs) at.push_back(b->transform().position());
    dropper->CreateBloc();  // all out: nothing moves, nothing more appears
    EXPECT_EQ(ActiveCount(dropper->blocs), 3);
    // No step runs between recording and comparing, so gravity cannot shift the blocks and exact
    // equality is fair.
    for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(dropper->blocs[i]->transform().position(), at[i]);
}

TEST_F(MapPropTest, EveryMapsMeteorSpawnerStaysIdleUntilEnabledThenDropsFromHighUp) {
    for (int map : {kDuskMap, kCrateMap, kStationMap}) {
        Open(map);
        // The fighters step aside, so that no round ends while the sky is watched.
        for (const char* fighter : {"Perso", "Perso 2"}) Part(fighter)->SetActive(false);
        MeteoreApparition* sky = MeteoreApparition::OnMap();
        ASSERT_TRUE(sky) << "map " << map;
        EXPECT_FALSE(sky->Enable);
        const int period = static_cast<int>(sky->fireTime / 0.02f);
        // Over two full periods pass with the spawner off, so a timer that ignored Enable would
        // have dropped something by now.
        Step(2 * period + 10);
        EXPECT_TRUE(sky->blocs.empty()) << "map " << map << ": no meteor is made before a shower is called";

        sky->Enable = true;
        int waited = 0;
        // Stops on the very step a meteor appears, which lets the height below be compared
        // exactly, before it has fallen.
        while (ActiveCount(sky->blocs) == 0 && waited < period + 5) {
            Step();
            ++waited;
        }
        // The whole pool of three is made at the first drop, though one meteor is active.
        ASSERT_EQ(sky->blocs.size(), 3u) << "map " << map;
        ASSERT_EQ(ActiveCount(sky->blocs), 1) << "map " << map;
        EXPECT_LE(waited, period) << "map " << map;
        const Vec2 p = sky->blocs[0]->transform().position();
        EXPECT_EQ(p.y, MeteoreApparition::kDropHeight);
        // These bounds are offsets from the spawner's own position, whereas the block dropper's
        // are compared with world positions directly.
        EXPECT_GE(p.x, sky->transform().position().x + sky->MinPosition);
        EXPECT_LE(p.x, sky->transform().position().x + sky->MaxPosition);
        // It falls through the ceiling and strikes the map.
        Step(100);
        EXPECT_LT(sky->blocs[0]->transform().position().y, 15) << "map " << map;
        // By this time its collider must be solid; a trigger would pass through the map instead of
        // striking it.
        EXPECT_FALSE(sky->blocs[0]->GetComponent<Collider2D>()->isTrigger());
    }
}

TEST_F(MapPropTest, MovingPlatformWaitsThenRunsItsTwoLegsAndRefillsItsCountersOnEnable) {
    Open(kDuskMap);
    GameObject* g = Bare("mover", [](GameObject* o) {
        auto* m = o->AddComponent<MovibleObject>();
        // Moove1 and Moove2 are velocities: 50 units a second over a step of 0.02 s gives one
        // unit. State 1 runs the first, state 2 the second, and state 3 is the wait.
        m->Moove1 = {50, 0};   // one unit a step
        m->Moove2 = {0, -50};
        m->time1Max = 3;
        m->time2Max = 2;
        m->timePauseMax = 4;
    });
    auto* m = g->GetComponent<MovibleObject>();
    // No step has run since the build, so the counters were filled when the component was enabled.
    EXPECT_EQ(m->state, 3);
    EXPECT_EQ(m->time1, 3);
    EXPECT_EQ(m->timePause, 4);
    struct Expect {
        int state;
        Vec2 at;
    };
    // After each step: 4 steps of waiting, 3 to the right, 2 down, 4 of waiting, then right again.
    const Expect track[] = {{3, {0, 0}}, {3, {0, 0}}, {3, {0, 0}}, {1, {0, 0}},  {1, {1, 0}},  {1, {2, 0}},
                            {2, {3, 0}}, {2, {3, -1}}, {3, {3, -2}}, {3, {3, -2}}, {3, {3, -2}}, {3, {3, -2}},
                            {1, {3, -2}}, {2, {4, -2}}};
    int n = 0;
    // The state changes at the end of the step that uses up a counter, and movement begins on the
    // next one. So the fourth row is already in state 1 but still at x = 0.
    for (const Expect& e : track) {
        Step();
        ++n;
        // The fourteenth step has run by the time the loop ends, so the mover stands at x = 4 with
        // one of its three steps used.
        if (n == 14) break;  // the last row is checked after the refill below
        EXPECT_EQ(m->state, e.state) << "step " << n;
        EXPECT_NEAR(g->transform().position().x, e.at.x, 1e-4) << "step " << n;
        EXPECT_NEAR(g->transform().position().y, e.at.y, 1e-4) << "step " << n;
    }
    // Switched off one step into its first leg and on again, it runs that leg in full.
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_EQ(m->time1, 3);
    EXPECT_EQ(m->time2, 2);
    EXPECT_EQ(m->timePause, 4);
    Step(3);
    EXPECT_EQ(m->state, 2);
    // Three full steps from x = 4 end at 7. Without the refill two would have finished the leg,
    // and the third would have gone downwards. The state itself survives the switch.
    EXPECT_NEAR(g->transform().position().x, 7, 1e-4);
}

TEST_F(MapPropTest, MoonMapsSlabCarriesItsBodyAlongItsLeg) {
    Open(kMoonMap);
    auto* slab = Prop<MovibleObject>("MovibleObject");
    ASSERT_TRUE(slab && slab->gameObject()->GetComponent<Rigidbody2D>());
    const Vec2 start = slab->transform().position();
    // The wait and the leg take timePauseMax + time1Max steps, less the one spent in Open, so this
    // ends exactly as the leg does. The start was read while the slab was still waiting.
    Step(slab->timePauseMax + slab->time1Max - 1);  // the opening step was the first of the wait
    const Vec2 leg = slab->Moove1 * (static_cast<float>(slab->time1Max) * 0.02f);
    EXPECT_NEAR(slab->transform().position().x - start.x, leg.x, 0.02f);
    EXPECT_NEAR(slab->transform().position().y - start.y, leg.y, 0.02f);
}

TEST_F(MapPropTest, SpinnerWaitsOneHundredFiftyStepsThenTurnsEveryStepTheWayItsDrawSaid) {
    Open(kMeadowMap);
    auto* spinner = Prop<roundGo>("roundGo");
    ASSERT_TRUE(spinner);
    const float start = spinner->transform().rotation();
    EXPECT_EQ(spinner->time, 1);  // the opening step
    Step(roundGo::kWait - 1);
    EXPECT_EQ(spinner->time, roundGo::kWait);
    EXPECT_FLOAT_EQ(spinner->transform().rotation(), start);
    EXPECT_GE(spinner->sens, -5);
    EXPECT_LE(spinner->sens, 4);
    // The turn runs against the sign of sens: a positive draw gives a negative speed. A draw of 0
    // falls in with the negative ones, which splits -5 to 4 evenly, five values a side.
    EXPECT_EQ(spinner->turnSpeed < 0, spinner->sens > 0);
    Step();
    // turnSpeed is applied as degrees per step, not per second, so a single step past the wait
    // turns the spinner by the whole value.
    EXPECT_NEAR(spinner->transform().rotation() - start, spinner->turnSpeed, 0.05f);
    Step(9);
    EXPECT_NEAR(spinner->transform().rotation() - start, 10 * spinner->turnSpeed, 0.2f);
}

TEST_F(MapPropTest, StationAlarmsGlowRedWhileTheirTrainIsWithinEightyOfTheMiddle) {
    Open(kStationMap);
    auto* station = Prop<GareManager>("GareManager");
    ASSERT_TRUE(station && station->Train1 && station->Train2 && station->AlarmeHaut && station->AlarmeBas);
    // The trains are held still, so that only the position decides.
    for (GameObject* t : {station->Train1.get(), station->Train2.get()}) t->GetComponent<Train>()->SetEnabled(false);
    struct Case {
        float x1, x2;
        bool red1, red2;
    };
    // The first two cases fix the limit: 80 on either side is still red, 80.5 is not. The other
    // two put one train near and one far, to show that an alarm follows its own train and not the
    // other.
    for (const Case& c : {Case{80, -80, true, true}, Case{80.5f, -80.5f, false, false}, Case{0, 200, true, false},
                          Case{-150, 79.9f, false, true}}) {
        station->Train1->transform().SetPosition({c.x1, station->Train1->transform().position().y});
        station->Train2->transform().SetPosition({c.x2, station->Train2->transform().position().y});
        Step();
        EXPECT_EQ(station->AlarmeHaut->color, c.red1 ? GareManager::kAlarm : GareManager::kClear) << c.x1;
        EXPECT_EQ(station->AlarmeBas->color, c.red2 ? GareManager::kAlarm : GareManager::kClear) << c.x2;
    }
    EXPECT_EQ(GareManager::kAlarm, Color(1, 0, 0, 0.3f));
    EXPECT_EQ(GareManager::kClear, Color(0, 0.2f, 0, 0.3f));
}

TEST_F(MapPropTest, BumperFlashesGreenAndFadesByFiveHundredthsUntilATenthOrLess) {
    Open(kBumperMap);
    auto* bumper = Prop<blockrepul>("blockrepul");
    ASSERT_TRUE(bumper && bumper->Bloc);
    bumper->OnCollisionEnter2D(Collision2D{});
    EXPECT_EQ(bumper->Bloc->color, Color(0, 1, 0, 1));
    Step();
    EXPECT_NEAR(bumper->Bloc->color.g, 0.95f, 1e-5);
    int steps = 1;
    // From 1 down to 0.1 by 0.05 takes 18 steps. Rounding can leave the value a hair above the
    // limit and cost one more step, ending near 0.05, hence the tolerance of one and the lower
    // bound of 0.04.
    while (bumper->colorIntensity > blockrepul::kRest && steps < 50) {
        Step();
        ++steps;
    }
    EXPECT_NEAR(steps, 18, 1);
    const float rest = bumper->Bloc->color.g;
    EXPECT_LE(rest, 0.1f + 1e-5);
    EXPECT_GT(rest, 0.04f);
    Step(10);
    EXPECT_EQ(bumper->Bloc->color.g, rest);
}

TEST_F(MapPropTest, ShimmerDriftsByTinyStepsAndTurnsAtItsBounds) {
    Open(kDuskMap);
    GameObject* g = Bare("wave", [](GameObject* o) {
        // The scale is set before the component is added because Mod is expected to begin from it.
        o->transform().SetLocalScale({0.03f, 1});
        o->AddComponent<waveModulation>();
    });
    auto* w = g->GetComponent<waveModulation>();
    Step();
    EXPECT_NEAR(w->Mod, 0.03f, waveModulation::kStep + 1e-6);
    EXPECT_GE(w->Mod, 0.03f);  // growing from the start
    struct Case {
        float mod;
        bool grow, growAfter;
    };
    // The cases straddle the turning points: the upper one lies between 0.059 and 0.0605, the
    // lower between 0.0195 and 0.021. In between, the direction is kept.
    for (const Case& c : {Case{0.0605f, true, false}, Case{0.059f, true, true}, Case{0.0195f, false, true},
                          Case{0.021f, false, false}}) {
        w->Mod = c.mod;
        w->Grow = c.grow;
        Step();
        EXPECT_EQ(w->Grow, c.growAfter) << c.mod;
        EXPECT_LE(std::abs(w->Mod - c.mod), waveModulation::kStep + 1e-6f);
        // Compared with the old direction, because on the step that turns it Mod may not yet move
        // the new way.
        EXPECT_EQ(c.grow ? w->Mod >= c.mod : w->Mod <= c.mod, true) << c.mod;
        EXPECT_FLOAT_EQ(g->transform().localScale().x, w->Mod);
    }
}

TEST_F(MapPropTest, GrowthPowerUpScalesTheRightFightersPartsOnceAndIgnoresTheLeftBody) {
    Open(kStairsMap);
    auto* orb = Prop<ColideResetJump>("ColideResetJump");
    ASSERT_TRUE(orb);
    GameObject* left = Part("Corps");
    GameObject* right = Part("Corps d");
    ASSERT_TRUE(left && right && right->transform().parent());
    // Gathers the x scale of every part with a rigid body, inactive ones included, in a fixed
    // order, so that two readings can be compared entry by entry.
    auto scales = [](GameObject* root) {
        std::vector<float> s;
        root->ForEachComponentInChildren<Rigidbody2D>(true, [&](Rigidbody2D* rb) { s.push_back(rb->transform().localScale().x); });
        return s;
    };
    GameObject* rightRoot = right->transform().parent()->gameObject();
    GameObject* leftRoot = left->transform().parent()->gameObject();
    const std::vector<float> rightBefore = scales(rightRoot), leftBefore = scales(leftRoot);

    orb->OnTriggerEnter2D(left->GetComponent<Collider2D>());
    // mutation stays true while the power-up is still to be given, so the left body's touch must
    // not use it up.
    EXPECT_TRUE(orb->mutation);
    EXPECT_TRUE(orb->gameObject()->activeSelf());
    EXPECT_EQ(scales(leftRoot), leftBefore);

    orb->OnTriggerEnter2D(right->GetComponent<Collider2D>());
    orb->OnTriggerEnter2D(right->GetComponent<Collider2D>());  // a second touch gives nothing more
    EXPECT_FALSE(orb->mutation);
    EXPECT_FALSE(orb->gameObject()->activeSelf());
    EXPECT_EQ(orb->Stickman.get(), rightRoot);
    const std::vector<float> rightAfter = scales(rightRoot);
    ASSERT_EQ(rightAfter.size(), rightBefore.size());
    // Guards the loop below, which would pass without checking anything if no parts were found.
    ASSERT_GT(rightAfter.size(), 3u);
    // A second application would give 1.3 × 1.3 = 1.69 times the size, so this also proves that
    // the repeated touch did nothing.
    for (size_t i = 0; i < rightAfter.size(); ++i) EXPECT_NEAR(rightAfter[i], rightBefore[i] * 1.3f, 1e-5);
    EXPECT_EQ(scales(leftRoot), leftBefore);
}

TEST_F(MapPropTest, FlashRisesAndFallsWhenSwitchedOnAndAOneTimeFadeStaysLit) {
    Open(kDuskMap);
    auto make = [&](bool oneTime) {
        return Bare("flash", [oneTime](GameObject* o) {
            o->AddComponent<SpriteRenderer>()->sprite = Sprite::Box();
            auto* f = o->AddComponent<transitionInScene>();
            f->SpeedTrans = 0.25f;
            f->OneTime = oneTime;
        });
    };
    // Steps n times and notes the sprite's alpha after every step, checking on the way that it
    // equals the component's own Transparent.
    auto alphas = [&](GameObject* g, int n) {
        std::vector<float> a;
        for (int i = 0; i < n; ++i) {
            Step();
            a.push_back(g->GetComponent<SpriteRenderer>()->color.a);
            EXPECT_EQ(a.back(), g->GetComponent<transitionInScene>()->Transparent);
        }
        return a;
    };
    GameObject* flash = make(false);
    EXPECT_EQ(alphas(flash, 2), (std::vector<float>{0, 0}));  // not lit by the round's opening
    flash->SetActive(false);
    flash->SetActive(true);
    // The rise turns back after 0.75, so full opacity is not seen. Quarters are exact in binary
    // floating point, which is why these lists can be compared without a tolerance.
    EXPECT_EQ(alphas(flash, 7), (std::vector<float>{0.25f, 0.5f, 0.75f, 0.5f, 0.25f, 0, 0}));

    GameObject* sign = make(true);
    // With OneTime set the fade begins at once, without being switched off and on, climbs to 1 and
    // holds there.
    EXPECT_EQ(alphas(sign, 6), (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1, 1}));
}

}  // namespace
}  // namespace sk::duel::test
