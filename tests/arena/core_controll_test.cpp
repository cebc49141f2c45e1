/*
 * Drives a fighter's steering component through input, stun, profile levels, skins and weapon
 * release, and reads the result back from its rigid body, stats and sprites. One group of tests
 * builds a lone body by hand so that steering is the only thing moving it; the other spawns whole
 * fighters through the fixture. Input arrives as published axes, direct calls or simulated
 * buttons, and takes effect only when the engine runs a frame with a physics step in it. Profile
 * values have to be stored before the first step, because the component reads them when it starts.
 */
#include <functional>
#include <string>

#include "arena/arena_layers.h"
#include "arena/on_weapon.h"
#include "arena/skin_collector.h"
#include "core_fixture.h"
#include "platform/input/input.h"
#include "platform/physics/distance_joint.h"
#include "platform/render/sprite_renderer.h"

namespace sk::arena::test {
namespace {

// Both components are scaled by one ratio, so the heading survives: 999 / 1500 = 0.666, and 300 x
// 0.666 = 199.8. Clamping each axis on its own would leave 300 and bend the direction. In the case
// with both over the limit, 1500 x 0.4995 = 749.25, which needs no second cut.
TEST(ControllCap, KeepsEachComponentWithinTheLimitAndTheDirection) {
    struct Case {
        Vec2 in, out;
    } cases[] = {
        {{1500, 300}, {999, 199.8f}},
        {{-1500, 300}, {-999, 199.8f}},
        {{300, -1500}, {199.8f, -999}},
        {{2000, 1500}, {999, 749.25f}},  // x is capped first, then y is within the limit
        {{10, -5}, {10, -5}},
    };
    for (const Case& c : cases) {
        Vec2 v = Controll::CapVelocity(c.in, 999);
        EXPECT_NEAR(v.x, c.out.x, 1e-3f) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(v.y, c.out.y, 1e-3f) << c.in.x << "," << c.in.y;
    }
}

// A bare central body: no limbs pulling on it, no gravity, no drag, so its velocity after a
// step is exactly what the steering set.
class BareBody : public CoreTest {
protected:
    // The fixture's set-up runs first because it makes the engine that these objects live in. Hit
    // points go on the root and steering on its child, the same split that StatsOf and ControlOf
    // expect of a whole fighter. The indicator starts inactive, so a test that sees it active
    // knows the stun switched it on.
    void SetUp() override {
        CoreTest::SetUp();
        root = GameObject::Create("HERO");
        root->AddComponent<Stats>()->hp = 100;
        body = GameObject::Create("_BodyMain", &root->transform());
        rb = body->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 1, .gravityScale = 0});
        control = body->AddComponent<Controll>();
        control->speed = 20;
        bash = GameObject::Create("bashEffect", &body->transform());
        bash->SetActive(false);
    }
    GameObject *root = nullptr, *body = nullptr, *bash = nullptr;
    Rigidbody2D* rb = nullptr;
    Controll* control = nullptr;
};

TEST_F(BareBody, JoystickSetsVelocityFromSpeedAndStep) {
    // The test object is the key the axis is published under; the same pointer withdraws it
    // further down.
    Input::Get().PublishAxis(this, "Horizontal", 1);
    Step();
    EXPECT_EQ(rb->velocity(), Vec2{}) << "nothing moves before the fight starts";
    control->StartFight();
    Step();
    // Speed 20 with a step of 0.02 s gives 4 units/s at full deflection. The velocity can be
    // compared directly because nothing else acts on the body.
    EXPECT_NEAR(rb->velocity().x, 4, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(rb->mass(), 1);
    EXPECT_EQ(control->massLow, 1);

    // Withdrawing the axis is what counts as letting go of the stick: the next step clears massLow
    // and halves the mass from 1 to 0.5.
    Input::Get().WithdrawAxes(this);
    Step();
    EXPECT_EQ(control->massLow, 0);
    EXPECT_FLOAT_EQ(rb->mass(), 0.5f) << "the body coasts lighter once steering stops";
}

TEST_F(BareBody, StunShowsItsIndicatorOnlyWhenLongAndHidesOnceOver) {
    control->StartFight();
    // The two lengths lie on either side of the limit for showing the indicator: 1.2 s is long
    // enough and 0.4 s is not.
    struct Case {
        float stun;
        bool shows;
    } cases[] = {{1.2f, true}, {0.4f, false}};
    for (const Case& c : cases) {
        control->stun = c.stun;
        bool everShown = false, hidden = false;
        // At 0.02 s a step, 80 steps cover 1.6 s, which outlasts the 1.2 s stun. The bound also
        // ends the loop if the stun never runs out, and the check on hidden then fails.
        for (int step = 1; step <= 80 && !hidden; ++step) {
            // Taken before the step, since the indicator is hidden by the step that finds the stun
            // already below zero, not by the one that takes it there. Reading it afterwards would
            // expect the hiding one step too early.
            float before = control->stun;
            Step();
            if (step == 1) {
                EXPECT_EQ(bash->activeSelf(), c.shows) << c.stun;
            }
            everShown |= bash->activeSelf();
            if (before < 0) {
                EXPECT_FALSE(bash->activeSelf()) << c.stun << ": hidden on the first step after it ran out";
                hidden = true;
            } else if (c.shows) {
                EXPECT_TRUE(bash->activeSelf()) << c.stun << " at step " << step;
            }
        }
        EXPECT_EQ(everShown, c.shows) << c.stun;
        EXPECT_TRUE(hidden);
    }
}

TEST_F(BareBody, StunnedBodyIsNotSteered) {
    control->StartFight();
    control->stun = 1;
    // The body is built with mass 1, so it is lowered first; otherwise the check for 1 at the end
    // would pass without any switch having happened.
    rb->SetMass(0.5f);
    // Both ways of steering are tried at once, the direct call and the axis, and neither may move
    // a stunned body.
    control->MovePlayer({1, 0});
    Input::Get().PublishAxis(this, "Horizontal", 1);
    Step();
    EXPECT_EQ(rb->velocity(), Vec2{});
    EXPECT_FLOAT_EQ(rb->mass(), 1) << "the mass still switches while stunned";
}

// The expected values come to 10 hit points, 0.03 stun resistance and 2 speed a level: 100 + 3 x
// 10 = 130, 10 x -0.03 = -0.3 and 20 + 4 x 2 = 28. Revive chance and regeneration take the level
// as it is.
TEST_F(BareBody, CharacterLevelsComeFromTheProfile) {
    PlayerProfile::SetInt("maxHp", 3);
    PlayerProfile::SetInt("stunLess", 10);
    PlayerProfile::SetInt("speed", 4);
    PlayerProfile::SetInt("chanceRevive", 7);
    PlayerProfile::SetInt("regenHp", 2);
    Step();  // Start: skin 0 (no bonus), then the levels
    Stats* stats = root->GetComponent<Stats>();
    EXPECT_FLOAT_EQ(stats->hp, 130);
    EXPECT_FLOAT_EQ(stats->maxHp, 130);
    EXPECT_NEAR(stats->stunResist, -0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(control->speed, 28);
    EXPECT_FLOAT_EQ(stats->chanceRevive, 7);
    EXPECT_FLOAT_EQ(stats->regenHp, 2);
}

TEST_F(CoreTest, SkinAddsItsHitPointsAndDressesEveryPart) {
    GameObject* hero = Fighter("Enemy", {0, 0}, 100);
    SkinCollector* skins = SkinCollector::Find();
    ASSERT_GT(skins->count(), 3);
    ControlOf(hero)->SetSkin(3);
    EXPECT_FLOAT_EQ(StatsOf(hero)->maxHp, 100.0f + static_cast<float>(skins->hpBonus[3]));
    EXPECT_EQ(FighterBody(hero)->GetComponent<SpriteRenderer>()->sprite, skins->body[3]);
    int dressed = 0;
    for (Transform* part : hero->transform().children()) {
        const std::string& n = part->gameObject()->name;
        // The list falls back to the leg sprites for any other name, which does no harm because
        // the next line skips parts that are not a head, hand or foot.
        auto& sprites = n == "HEAD" ? skins->head : n == "HAND" ? skins->hand : skins->leg;
        if (n != "HEAD" && n != "HAND" && n != "FOOT") continue;
        for (Transform* piece : part->children()) {
            EXPECT_EQ(piece->gameObject()->GetComponent<SpriteRenderer>()->sprite, sprites[3]) << n;
            ++dressed;
        }
    }
    // Without this count the test would pass even if the loop found no pieces to look at.
    EXPECT_EQ(dressed, 5);
}

TEST_F(CoreTest, ReleaseLetsTheWeaponGoFreeAndIsANoOpUnarmed) {
    GameObject* hero = Fighter("HERO", {0, 0}, 100, 1);
    Controll* control = ControlOf(hero);
    // The weapon asked for in the set-up is in the fighter's hold only after a step, so the
    // pointer is fetched after it.
    Step();
    GameObject* weapon = control->weapon.get();
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(weapon->GetComponent<DistanceJoint2D>()->enabled());
    EXPECT_EQ(weapon->layer(), layers::HeldWeaponLayer(0));

    control->ReleaseWeapon();
    EXPECT_EQ(control->weapon.get(), nullptr);
    EXPECT_FALSE(weapon->GetComponent<DistanceJoint2D>()->enabled());
    EXPECT_EQ(weapon->GetComponent<WeaponMain>()->player.get(), nullptr);
    EXPECT_EQ(weapon->GetComponent<WeaponMain>()->lastPlayer.get(), FighterBody(hero)) << "still hits for its owner a while";
    EXPECT_NE(weapon->GetComponent<OnWeapon>(), nullptr);
    EXPECT_EQ(weapon->layer(), layers::kFreeWeapon);

    control->ReleaseWeapon();  // nothing held: nothing happens
    Step();
    // Exactly one pick-up component shows that the second release did not add another to the
    // weapon already lying free.
    EXPECT_EQ(weapon->GetComponents<OnWeapon>().size(), 1u);
}

// A press shorter than a frame, in a frame too short for a physics step, still lets go of the
// weapon at the next step: the right mouse button, Space and the first pad's A alike.
TEST_F(CoreTest, AOneFramePressDropsTheWeaponAtTheNextStep) {
    struct Case {
        const char* what;
        std::function<void(InputSystem&, bool)> press;
    } cases[] = {
        {"right mouse button", [](InputSystem& in, bool down) { in.SimulateMouseButton(1, down); }},
        {"Space", [](InputSystem& in, bool down) { in.SimulateKey(Key::Space, down); }},
        {"pad A", [](InputSystem& in, bool down) { in.SimulateGamepadButton(0, GamepadButton::A, down); }},
    };
    for (const Case& c : cases) {
        // Each way of pressing gets a new engine, so no held weapon, button state or leftover
        // frame time carries over from the case before.
        TearDown();
        SetUp();
        GameObject* hero = Fighter("HERO", {0, 0}, 100, 1);
        Controll* control = ControlOf(hero);
        control->StartFight();
        Step();
        ASSERT_NE(control->weapon.get(), nullptr) << c.what;
        InputSystem& in = engine->GetSystem<InputSystem>();
        // Press and release are both delivered before the frame runs, so code that looked only at
        // whether the button is down during a step would miss the press.
        c.press(in, true);
        c.press(in, false);
        engine->Run(1, 0.005f);  // down and up within this frame, and no step in it
        EXPECT_NE(control->weapon.get(), nullptr) << c.what << ": no step ran yet";
        // Five frames of 0.005 s add up to 0.025 s, past the 0.02 s of one step with some margin
        // for rounding.
        engine->Run(4, 0.005f);  // the clock owes a step by now
        EXPECT_EQ(control->weapon.get(), nullptr) << c.what;
    }
}

// Opponents never wear the player's skin, whatever skin the player wears.
TEST_F(CoreTest, OpponentsNeverWearTheHerosSkin) {
    SkinCollector* skins = SkinCollector::Find();
    ASSERT_GT(skins->count(), 2);
    for (int hero = 0; hero < skins->count(); ++hero) {
        PlayerProfile::SetInt("curSkin", hero);
        for (int asked = 0; asked < skins->count(); ++asked) {
            // A skin that differs from the player's is returned unchanged; only a clash is
            // replaced, so the choice asked for survives whenever it can.
            int worn = skins->OpponentSkin(asked);
            EXPECT_NE(worn, hero) << "hero " << hero << ", asked " << asked;
            if (asked != hero) {
                EXPECT_EQ(worn, asked);
            }
        }
    }
    // The same rule seen through SetSkin: with the player in skin 2, an enemy asked to wear 2 ends
    // up in 3.
    PlayerProfile::SetInt("curSkin", 2);
    GameObject* enemy = Fighter("Enemy", {0, 0}, 100);
    ControlOf(enemy)->SetSkin(2);
    EXPECT_EQ(FighterBody(enemy)->GetComponent<SpriteRenderer>()->sprite, skins->body[3]);
}

}  // namespace
}  // namespace sk::arena::test
