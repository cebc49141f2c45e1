// The string and rope weapons in the arena: the yo-yo's blast and its 50-step freeze, the
// grappling hook's latch time, its reel and its return (a second release only waits), the
// shield's next ultimate drawn as its cooldown ends, its wall charge, and the whip, whose
// release changes nothing.
#include <algorithm>
#include <cmath>
#include <string>

#include "duel/battle_game_manager.h"
#include "duel/weapons/tethered/bouclier.h"
#include "duel/weapons/tethered/fouet.h"
#include "duel/weapons/tethered/grappin.h"
#include "duel/weapons/tethered/string_gear.h"
#include "duel/weapons/tethered/yoyo.h"
#include "duel_fixture.h"
#include "platform/input/input_system.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace sk::duel::test {
namespace {

constexpr int kUnarmed = 32;

// The left fighter, from the keyboard, holds `left`; the computer on the right holds the sword.
class StringWeaponTest : public DuelTest {
protected:
    void Open(int left) { OpenArena(0, {.weaponLeft = left, .weaponRight = 1}); }
    void Key(sk::Key k, bool down) { engine->GetSystem<InputSystem>().SimulateKey(k, down); }
    // Pushes the stick with `k` for three steps and lets go: a release once armed and cooled.
    void Tap(sk::Key k = Key::D) {
        Key(k, true);
        Step(3);
        Key(k, false);
        Step();
    }
    int LeftUltimates() const { return BattleGameManager::instance->ultimatesFired[0]; }
    GameObject* Tagged(const char* tag, int layer = 0) {
        engine->BeginBuild();
        GameObject* g = GameObject::Create(std::string("touched ") + tag);
        g->tag = tag;
        g->SetLayer(layer);
        engine->EndBuild();
        return g;
    }
};

TEST_F(StringWeaponTest, YoyoBlowsUpWhereItIsAndHangsFrozenThere50Steps) {
    Open(6);
    auto* yoyo = Part("Yoyo")->GetComponent<Yoyo>();
    ASSERT_TRUE(yoyo && yoyo->rb && yoyo->filDuYoyo);
    Step(150);
    EXPECT_EQ(yoyo->filDuYoyo->positionCount(), 2);
    EXPECT_LT(Vec2::Distance(yoyo->filDuYoyo->GetPosition(1), Part("bout")->transform().position()), 0.5f);
    Tap();
    ASSERT_EQ(yoyo->Cooldown, Yoyo::kCooldown);
    EXPECT_EQ(LeftUltimates(), 1);
    const Vec2 at = yoyo->rb->position();
    ASSERT_TRUE(yoyo->ExplosionYoyo->activeSelf());
    ASSERT_TRUE(yoyo->ExplosionYoyoCollider->activeSelf());
    EXPECT_LT(Vec2::Distance(yoyo->ExplosionYoyoCollider->transform().position(), at), 0.05f);
    EXPECT_EQ(yoyo->ImageIsReady->color, Color(0.7f, 0.7f, 0.7f, 1));

    // Held through the release step and the 49 after it; the 50th step lets it go.
    int steps = 0;
    while (yoyo->rb->constraints() == RigidbodyConstraints2D::FreezeAll && steps < 100) {
        EXPECT_LT(Vec2::Distance(yoyo->rb->position(), at), 1e-3f) << "step " << steps;
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(yoyo->Cooldown, Yoyo::kFrozenAbove);
    Key(Key::D, true);
    Step(10);
    Key(Key::D, false);
    EXPECT_GT(Vec2::Distance(yoyo->rb->position(), at), 0.2f);  // swinging again

    // A weapon parries it: its swing is cut at once and over the next three steps.
    yoyo->rb->SetVelocity({10, 0});
    Collision2D clash;
    clash.gameObject = Tagged("arme");
    yoyo->OnCollisionEnter2D(clash);
    EXPECT_NEAR(yoyo->rb->velocity().x, 10 / Yoyo::kParry, 1e-4f);
    EXPECT_EQ(yoyo->stopCounter, Yoyo::kParrySteps);
    clash.gameObject = Tagged("sol");
    yoyo->stopCounter = 0;
    yoyo->OnCollisionEnter2D(clash);
    EXPECT_EQ(yoyo->stopCounter, 0);
}

TEST_F(StringWeaponTest, GrapplingHookLatchesForItsDistanceRoundedHalfToEvenTimes100) {
    Open(3);
    auto* hook = Part("Grappin")->GetComponent<grappin>();
    ASSERT_TRUE(hook && hook->GrabStatic && hook->filDuGrappin);
    Step(150);
    EXPECT_TRUE(hook->isGrab);
    EXPECT_FALSE(hook->filDuGrappin->gameObject()->activeSelf());
    Tap(Key::W);
    ASSERT_FALSE(hook->isGrab);
    EXPECT_EQ(hook->timeGrab, grappin::kFlightSteps - 1);
    EXPECT_TRUE(hook->filDuGrappin->gameObject()->activeSelf());
    EXPECT_GT(hook->rb->velocity().y, 5);

    struct Case {
        const char* tag;
        int layer;
        float distance;
        int latched;  // -1: no latch
    };
    for (const Case& c : {Case{"sol", 10, 2.5f, 200}, Case{"mur", 10, 3.5f, 400}, Case{"rebond", 10, 3.49f, 300},
                          Case{"arme", 12, 7.5f, 800}, Case{"membre", 11, 4.5f, 400}, Case{"sol", 16, 0.4f, 0},
                          Case{"efface", 0, 5, -1}}) {
        hook->GrabCount = -1;
        hook->timeGrab = 7;
        hook->Distance = c.distance;
        hook->Touch(*Tagged(c.tag, c.layer));
        EXPECT_EQ(hook->GrabCount, c.latched) << c.tag << " at " << c.distance;
        EXPECT_EQ(hook->timeGrab, c.latched < 0 ? 7 : grappin::kStruckSteps) << c.tag;
        if (c.latched >= 0) {
            EXPECT_FLOAT_EQ(hook->rb->drag(), grappin::kLatchDrag);
        }
    }
    // Latched already: a further touch keeps the count.
    hook->GrabCount = 300;
    hook->Distance = 9;
    hook->Touch(*Tagged("sol", 10));
    EXPECT_EQ(hook->GrabCount, 300);

    // An untagged touch brings it back and drops a pending release; so does the flight's end.
    const int fired = LeftUltimates();
    for (bool untagged : {true, false}) {
        hook->isGrab = false;
        hook->directionChosen = true;
        hook->GrabCount = -5;
        if (untagged) hook->Touch(*Tagged("Untagged"));
        else {
            hook->timeGrab = 2;
            Step();
        }
        EXPECT_TRUE(hook->isGrab) << untagged;
        EXPECT_FALSE(hook->directionChosen) << untagged;
        EXPECT_EQ(hook->rb->velocity(), Vec2{}) << untagged;
        EXPECT_FALSE(hook->filDuGrappin->gameObject()->activeSelf());
        Step();
        EXPECT_TRUE(hook->isGrab) << untagged;  // nothing fired
    }
    EXPECT_EQ(LeftUltimates(), fired);
}

TEST_F(StringWeaponTest, GrapplingHookSecondReleaseOnlyWaitsWhileTheHookReelsItsWielderIn) {
    Open(3);
    auto* hook = Part("Grappin")->GetComponent<grappin>();
    Rigidbody2D* torso = Part("Corps")->GetComponent<Rigidbody2D>();
    Step(150);
    const float ground = torso->position().y;
    Tap(Key::W);  // straight up, to the ceiling
    ASSERT_FALSE(hook->isGrab);
    Step(3);
    Tap(Key::W);
    EXPECT_EQ(LeftUltimates(), 1);
    EXPECT_FALSE(hook->isGrab);
    EXPECT_TRUE(hook->directionChosen);  // pending
    EXPECT_EQ(hook->timeGrab, grappin::kFlightSteps - 8);

    bool latched = false;
    float highest = ground;
    int steps = 0;
    while (!hook->isGrab && steps < 300) {
        Step();
        ++steps;
        latched = latched || hook->GrabCount > 0;
        highest = std::max(highest, torso->position().y);
    }
    ASSERT_TRUE(hook->isGrab) << "never came back";
    EXPECT_TRUE(latched);
    EXPECT_GT(highest, ground + 5);  // pulled up towards the ceiling, not pushed away
    EXPECT_TRUE(hook->GrabStatic->GetComponentInChildren<SpriteRenderer>()->enabled());  // back in the hand
}

TEST_F(StringWeaponTest, ShieldDrawsItsNextUltimateWhenTheCooldownEndsNotAtTheRelease) {
    Open(22);
    auto* shield = Part("Bouclier")->GetComponent<Bouclier>();
    ASSERT_TRUE(shield && shield->Shockwave);
    Step(150);
    shield->Power = Bouclier::kShockwave;
    Tap();
    ASSERT_EQ(shield->Cooldown, Bouclier::kCooldown);
    EXPECT_EQ(shield->Power, Bouclier::kShockwave);
    ASSERT_TRUE(shield->Shockwave->activeSelf());
    // The wave flies the way the shield faces (its own x).
    const float facing = shield->transform().rotation() * kDeg2Rad;
    const Vec2 v = shield->Shockwave->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_GT(v.Length(), 5);
    EXPECT_GT(Vec2::Dot(v / v.Length(), Vec2{std::cos(facing), std::sin(facing)}), 0.95f);

    constexpr int kMarker = 7;  // no draw gives it
    shield->Power = kMarker;
    while (shield->Cooldown > 1) {
        Step();
        ASSERT_EQ(shield->Power, kMarker) << "cooldown " << shield->Cooldown;
    }
    Step();
    ASSERT_EQ(shield->Cooldown, 0);
    ASSERT_TRUE(shield->Power == Bouclier::kWall || shield->Power == Bouclier::kShockwave);
    EXPECT_EQ(shield->ImageIsReady->color, shield->Power == Bouclier::kShockwave ? Color(1, 0, 0, 1) : Color(0, 1, 1, 1));
}

TEST_F(StringWeaponTest, ShieldWallChargeGrowsDrivesStraightAndShrinksBack) {
    Open(22);
    auto* shield = Part("Bouclier")->GetComponent<Bouclier>();
    Rigidbody2D* torso = shield->Corps.get();
    ASSERT_TRUE(torso && shield->Bras && shield->avantBras);
    Step(150);
    const Vec2 scale = shield->transform().localScale();
    shield->Power = Bouclier::kWall;
    const float startX = shield->rb->position().x;
    Tap();
    struct Check {
        int cooldown;
        float grown;
        float drag;
        bool held;
    };
    for (const Check& c : {Check{200, Bouclier::kGrow, Bouclier::kWallDrag, true},
                           Check{151, Bouclier::kGrow, Bouclier::kWallDrag, true},
                           Check{150, Bouclier::kGrow, Bouclier::kWallDrag, false},
                           Check{121, Bouclier::kGrow, Bouclier::kWallDrag, false}, Check{120, 1, 0, false},
                           Check{60, 1, 0, false}}) {
        while (shield->Cooldown > c.cooldown) Step();
        ASSERT_EQ(shield->Cooldown, c.cooldown);
        EXPECT_NEAR(shield->transform().localScale().x, scale.x * c.grown, 1e-4f) << c.cooldown;
        EXPECT_FLOAT_EQ(shield->rb->drag(), c.drag) << c.cooldown;
        for (Rigidbody2D* body : {shield->rb.get(), torso, shield->Bras.get(), shield->avantBras.get()})
            EXPECT_EQ((body->constraints() & RigidbodyConstraints2D::FreezeRotation) != 0, c.held) << c.cooldown;
        if (c.cooldown == 151) {
            EXPECT_GT(shield->rb->position().x, startX + 3);  // charged along the aim
        }
    }
}

// The whip, built onto a fighter who holds nothing else: one run releases the stick, the other
// centres it under a resting finger, which never releases. Both whips move alike.
class WhipTest : public StringWeaponTest {
protected:
    struct Run {
        Vec2 at, velocity;
        int Cooldown;
        bool PowerhitReady, directionChosen;
        int ultimates;
    };
    fouet* Whip() {
        OpenArena(3, {.weaponLeft = kUnarmed, .weaponRight = 1});
        WeaponObjects made;
        engine->BeginBuild();
        BuildFouet(WeaponGear{Part("Perso"), false, Part("bout"), nullptr, nullptr}, made);
        engine->EndBuild();
        for (const Ref<GameObject>& g : made.objects[0]) g->SetActive(true);
        GameObject* lash = Part("Fouet");
        return lash ? lash->GetComponent<fouet>() : nullptr;
    }
    Run Play(bool release) {
        fouet* whip = Whip();
        if (!whip) {
            ADD_FAILURE() << "no whip";
            return {};
        }
        Step(150);
        if (!release) Key(Key::LeftShift, true);
        Tap();
        EXPECT_EQ(whip->PowerhitReady, !release);
        Step(40);
        Run r{whip->rb->position(), whip->rb->velocity(), whip->Cooldown, false, whip->directionChosen, LeftUltimates()};
        r.PowerhitReady = whip->PowerhitReady;
        EXPECT_EQ(whip->nbFilCoin, 4);
        return r;
    }
};

TEST_F(WhipTest, ReleasingTheWhipChangesNothing) {
    const Run released = Play(true);
    TearDown();
    SetUp();
    const Run held = Play(false);
    EXPECT_EQ(released.at, held.at);
    EXPECT_EQ(released.velocity, held.velocity);
    EXPECT_EQ(released.Cooldown, held.Cooldown);
    EXPECT_FALSE(released.directionChosen);
    EXPECT_FALSE(released.PowerhitReady);
    EXPECT_TRUE(held.PowerhitReady);
    EXPECT_EQ(released.ultimates, 0);
    EXPECT_EQ(held.ultimates, 0);
}

TEST_F(WhipTest, LashIsDrawnToItsTargetAlongTheAimOnAFourPointRope) {
    fouet* whip = Whip();
    ASSERT_TRUE(whip);
    Step(60);
    Key(Key::D, true);
    Step(20);
    const Vec2 hand = Part("bout")->transform().position();
    EXPECT_NEAR(whip->PositionCible->transform().position().x, hand.x + fouet::kReach, 1.0f);
    EXPECT_GT(whip->transform().position().x, hand.x + 1);  // lashed out ahead of the hand
    const LineRenderer* rope = whip->filDuYoyo.get();
    ASSERT_EQ(rope->positionCount(), 4);
    EXPECT_EQ(rope->GetPosition(1), rope->GetPosition(2));
}

}  // namespace
}  // namespace sk::duel::test
