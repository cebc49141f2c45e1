// The bow and the portal gun in the arena: the bow's arrow clock with an empty quiver, the
// arrow's stick-then-burst count, the ghost dash and its end, and the portals fired in turn.
#include <vector>

#include "duel/duel_layers.h"
#include "duel/weapons/effects/arrow.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/ghost.h"
#include "duel/weapons/ranged/arc.h"
#include "duel/weapons/ranged/portal_gun.h"
#include "duel_fixture.h"
#include "platform/input/input_system.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace sk::duel::test {
namespace {

// The left fighter, from the keyboard, holds the bow; the right one the portal gun.
class BowTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(3, {.weaponLeft = 7, .weaponRight = 16});
        bow = Part("Arc")->GetComponent<Arc>();
        portals = Part("PortalGun d")->GetComponent<PortalGun>();
    }
    void Key(sk::Key k, bool down) { engine->GetSystem<InputSystem>().SimulateKey(k, down); }
    void Release(sk::Key k) {
        Key(k, true);
        Step(5);
        Key(k, false);
        Step(1);
    }
    Arc* bow = nullptr;
    PortalGun* portals = nullptr;
};

TEST_F(BowTest, ArrowsLeaveEveryFiftyStepsAndAnEmptyQuiverOnlyRestartsTheClock) {
    ASSERT_TRUE(bow && portals);
    Key(Key::D, true);
    std::vector<int> shots;
    for (int i = 0; i < 260; ++i) {
        Step();
        if (bow->CoolDownShoot == 0) shots.push_back(i);
    }
    ASSERT_GE(shots.size(), 3u);
    EXPECT_GT(shots[0], 95);
    EXPECT_EQ(shots[1] - shots[0], Arc::kShotSteps);
    // Every arrow held in flight: the clock restarts, nothing leaves and the pose is not locked.
    for (const Ref<GameObject>& a : bow->SuperBullet) {
        a->SetActive(true);
        a->GetComponent<DestroyerManager>()->SetEnabled(false);
        a->GetComponent<arrow>()->SetEnabled(false);
    }
    while (bow->CoolDownShoot != Arc::kShotSteps - 1) Step();
    const int lockBefore = bow->Cooldown;
    Step();
    EXPECT_EQ(bow->CoolDownShoot, 0);
    EXPECT_EQ(bow->Cooldown, lockBefore - 1);
}

TEST_F(BowTest, AnArrowSticksForSevenStepsAndASecondTouchDoesNotRestartTheCount) {
    GameObject* a = bow->SuperBullet.front().get();
    a->SetActive(true);
    a->GetComponent<DestroyerManager>()->SetEnabled(false);
    auto* shot = a->GetComponent<arrow>();
    Collision2D hit;
    hit.gameObject = Part("Corps d");
    shot->OnCollisionEnter2D(hit);
    EXPECT_TRUE(shot->HasTouch);
    Step(3);
    shot->OnCollisionEnter2D(hit);
    int steps = 3;
    while (a->activeSelf() && steps < 20) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 7);
    EXPECT_TRUE(shot->shootExplosion->activeSelf());
    a->SetActive(true);  // a fresh launch forgets the touch
    EXPECT_FALSE(shot->HasTouch);
    EXPECT_EQ(shot->TimeDestroy, 0);
}

TEST_F(BowTest, TheGhostDashMakesTheArcherIntangibleForSixtySteps) {
    Step(120);
    GameObject* body = Part("Corps");
    ASSERT_TRUE(bow && body);
    ASSERT_EQ(body->layer(), layers::kLeftBody);
    GameObject* bowObject = bow->gameObject();
    const int bowLayer = bowObject->layer();
    SpriteRenderer* stave = bow->gunsprite.get();
    ASSERT_TRUE(stave);
    Release(Key::D);
    ASSERT_EQ(bow->CooldownUlt, Arc::kUltimateCooldown);
    EXPECT_EQ(body->layer(), layers::kIntangible);
    // The whole archer looks a ghost, the bow in hand too, which keeps its own layer.
    EXPECT_EQ(bowObject->layer(), bowLayer);
    EXPECT_FLOAT_EQ(stave->color.a, weapons::kGhostAlpha);
    EXPECT_FLOAT_EQ(body->GetComponent<SpriteRenderer>()->color.a, weapons::kGhostAlpha);
    EXPECT_GT(body->GetComponent<Rigidbody2D>()->velocity().x, 3);
    Step(Arc::kUltimateCooldown - Arc::kSolidAgainAt - 1);
    EXPECT_EQ(body->layer(), layers::kIntangible);
    Step(1);
    EXPECT_EQ(body->layer(), layers::kLeftBody);
    EXPECT_EQ(bow->SuperBullet.front()->layer(), layers::kLeftWeapon);  // the arrows keep their own layer
    EXPECT_EQ(bowObject->layer(), bowLayer);
    EXPECT_FLOAT_EQ(stave->color.a, 1);
}

TEST_F(BowTest, ThePortalGunFiresItsTwoPortalsInTurn) {
    ASSERT_TRUE(portals);
    GameObject* second = portals->SuperBullet2.get();
    GameObject* first = portals->SuperBullet1.get();
    EXPECT_EQ(portals->TimePortal, 0);
    portals->SuperBullet1->SetActive(false);
    // The computer releases whenever its aim is zero for a step once armed.
    int fired = 0, was = portals->TimePortal;
    for (int i = 0; i < 1500 && fired < 2; ++i) {
        Step();
        if (portals->TimePortal != was) {
            ++fired;
            was = portals->TimePortal;
            EXPECT_EQ(portals->Cooldown, PortalGun::kUltimateCooldown);
            EXPECT_TRUE((was == 1 ? second : first)->activeSelf());
        }
    }
    EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace sk::duel::test
