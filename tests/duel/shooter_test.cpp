// The gun, the sniper rifle and the rocket launcher in the arena: their shot clocks, the gun's
// magazine and reload, the spread, the bullets' bursts on contact, the stun shell's latch on a
// fighter, the rocket jump, the blasts and the bombs' fuses.
#include <vector>

#include "duel/body/equilibre.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/weapons/effects/ball.h"
#include "duel/weapons/effects/blast_effecter.h"
#include "duel/weapons/effects/bomb_blast_manager.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/explosion.h"
#include "duel/weapons/effects/gun_shell.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/ranged/bazouka.h"
#include "duel/weapons/ranged/bomb.h"
#include "duel/weapons/ranged/gun.h"
#include "duel/weapons/ranged/sniper.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "duel/weapons/ready_indicator.h"
#include "duel_fixture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace sk::duel::test {
namespace {

// The left fighter, from the keyboard, holds the gun; the computer on the right the rifle.
class ShooterTest : public DuelTest {
protected:
    // The derived fixtures call DuelTest::SetUp and not this one, because each opens an arena with
    // its own weapons. In their tests gun and rifle therefore stay null.
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(3, {.weaponLeft = 4, .weaponRight = 21});
        gun = Part("Shoot")->GetComponent<Gun>();
        rifle = Part("Sniper d")->GetComponent<Sniper>();
    }
    // The method hides the type of the same name, hence sk::Key in the parameter. Key::D still
    // works in the tests, since a name before :: is looked up among types and namespaces and not
    // among functions.
    void Key(sk::Key k, bool down) { engine->GetSystem<InputSystem>().SimulateKey(k, down); }
    // Steps while the clock `shotClock` runs and returns the steps at which it restarted.
    std::vector<int> ShotSteps(const int& shotClock, int steps) {
        std::vector<int> at;
        for (int i = 0; i < steps; ++i) {
            Step();
            // The clock is passed by reference, so each look sees its live value. A zero right
            // after a step marks a shot, and the steps are numbered from 0.
            if (shotClock == 0) at.push_back(i);
        }
        return at;
    }
    // Turns shot steps into the waits between them: {96, 136, 176} gives {40, 40}. With no shot or
    // a single one the result is empty, so callers check the size before they use the gaps.
    static std::vector<int> Gaps(const std::vector<int>& at) {
        std::vector<int> g;
        for (size_t i = 1; i < at.size(); ++i) g.push_back(at[i] - at[i - 1]);
        return g;
    }
    Gun* gun = nullptr;
    Sniper* rifle = nullptr;
};

TEST_F(ShooterTest, GunFiresFourShotsThenWaitsForItsReload) {
    ASSERT_TRUE(gun && rifle);
    EXPECT_EQ(Part("Sword"), nullptr);  // the other weapons are gone
    // Holding the stick to one side keeps the gun firing for the whole run.
    Key(Key::D, true);
    std::vector<int> at = ShotSteps(gun->CoolDownShoot, 420);
    // Six shots are needed for the five gaps read below.
    ASSERT_GE(at.size(), 6u);
    EXPECT_GT(at[0], 95);  // nothing before the warm-up
    const std::vector<int> gaps = Gaps(at);
    // Three gaps of 40 separate the four shots of a magazine. The reload stretches the fourth gap
    // to 110, and the next magazine starts at 40 again.
    EXPECT_EQ(std::vector<int>(gaps.begin(), gaps.begin() + 5), (std::vector<int>{40, 40, 40, 110, 40}));
}

TEST_F(ShooterTest, SniperHasNoReloadAndItsClockRunsOnWithAnEmptyPool) {
    ASSERT_TRUE(rifle);
    for (const Ref<GameObject>& b : rifle->arrow) {  // every bullet in flight, and kept there
        b->SetActive(true);
        // Without its DestroyerManager running, a bullet is not put back into the pool by it, so
        // the pool stays empty during the count.
        b->GetComponent<DestroyerManager>()->SetEnabled(false);
    }
    auto* aim = Part("bout2")->GetComponent<PlayerDirection>();
    Step(101);
    ASSERT_TRUE(aim->AI);
    // The component is switched off before the direction is written, or the computer would go on
    // aiming and overwrite it.
    aim->SetEnabled(false);  // the computer's aim, held still to one side
    aim->direction = {-1, 0};
    int fired = 0;
    const std::vector<int> gaps = Gaps(ShotSteps(rifle->CoolDownShoot, 400));
    ASSERT_GE(gaps.size(), 5u);
    for (int g : gaps) EXPECT_EQ(g, Sniper::kShotSteps);
    // The clock kept its pace though no bullet was free. The count equals the pool's size, so each
    // bullet is still out.
    for (const Ref<GameObject>& b : rifle->arrow) fired += b && b->activeSelf();
    EXPECT_EQ(fired, static_cast<int>(rifle->arrow.size()));
}

TEST_F(ShooterTest, ReadyGunAndRifleShowTheirOwnColoursThenBlackWhileCooling) {
    // The gun on the left (player one), the rifle on the right (player two).
    Step();
    // Setting the cooldown by hand avoids waiting for it. The colour follows in the next step, so
    // a step comes between each change and its check.
    gun->Cooldown = rifle->Cooldown = 0;
    Step();
    EXPECT_EQ(gun->gunsprite->color, Color(0, 0.7f, 1, 1));
    EXPECT_EQ(rifle->gunsprite->color, Color(1, 0, 0, 1));
    gun->Cooldown = rifle->Cooldown = 50;
    Step();
    EXPECT_EQ(gun->gunsprite->color, Color::Black());
    EXPECT_EQ(rifle->gunsprite->color, Color::Black());
    // The arenas above show each weapon on one side only, so the colour functions are called
    // directly for the opposite sides.
    EXPECT_EQ(weapons::CyanRedReady(true), Color(0, 1, 1, 1)) << "a rifle on the left";
    EXPECT_EQ(weapons::BlueRedReady(false), Color(1, 0, 0, 1)) << "a gun on the right";
}

TEST_F(ShooterTest, APooledProjectileLeavesAtRestAndOneInFlightKeepsItsMotion) {
    GameObject* shot = gun->SuperBullet.get();
    ASSERT_TRUE(shot);
    auto* body = shot->GetComponent<Rigidbody2D>();
    struct Case {
        bool flying, restart;
        Vec2 velocity;
    } cases[] = {
        {true, false, {4, 0}},    // still in flight: launched again, it keeps what it carries
        {true, true, {0, 0}},     // restarted: anew
        {false, false, {0, 0}},   // from the pool: the speed of its last flight is gone
    };
    for (const Case& c : cases) {
        shot->SetActive(true);
        body->SetVelocity({4, 0});
        body->SetAngularVelocity(90);
        // The motion is given while the projectile is active, and only then is it put into the
        // case's state. This way a pooled one still carries its old speed when it is launched.
        shot->SetActive(c.flying);
        weapons::LaunchProjectile(shot, gun->transform(), {}, 0, c.restart);
        EXPECT_EQ(body->velocity(), c.velocity) << c.flying << c.restart;
        // The spin follows the same rule as the speed: 90 is kept where the 4 is kept, and
        // otherwise it is 0.
        EXPECT_EQ(body->angularVelocity(), c.velocity.x != 0 ? 90 : 0) << c.flying << c.restart;
    }
}

TEST_F(ShooterTest, ReleasingTheAimFiresTheSpreadAlongTheGun) {
    Step(120);
    Key(Key::W, true);
    Step(5);
    // Letting go of the stick is what fires the spread. The step that follows processes the
    // release.
    Key(Key::W, false);
    Step(1);
    ASSERT_EQ(gun->Cooldown, Gun::kUltimateCooldown);
    for (GameObject* s : {gun->SuperBullet.get(), gun->SuperBullet1.get(), gun->SuperBullet2.get()}) {
        ASSERT_TRUE(s && s->activeSelf());
        EXPECT_GT(s->GetComponent<Rigidbody2D>()->velocity().Length(), 20);
    }
    // The side bullet is compared with the middle one and not with the gun, so the result does not
    // depend on where the gun points. The tolerance of 1.5 degrees allows for what the first step
    // of flight changes.
    const float turn = gun->SuperBullet1->transform().rotation() - gun->SuperBullet->transform().rotation();
    EXPECT_NEAR(turn, Gun::kSpreadDegrees, 1.5f);
    EXPECT_NE(gun->SuperBullet->GetComponent<GunShell>(), nullptr);  // the middle one stuns
}

TEST_F(ShooterTest, BallBurstsSomeStepsAfterAContactAndAgainstAWeaponSooner) {
    GameObject* bullet = gun->arrow.front().get();
    GameObject* target = Part("Sniper d");
    struct Case {
        const char* tag;
        bool instant;
        int steps;  // until it is off
    } cases[] = {{"sol", false, 4}, {"arme", false, 3}, {"sol", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        bullet->SetActive(true);
        auto* shot = bullet->GetComponent<ball>();
        shot->InstantDestroy = c.instant;
        const std::string tagWas = target->tag;
        // The contact is told apart by the tag of what was hit, so one object can play both ground
        // and weapon. Its own tag is put back before the other steps run.
        target->tag = c.tag;
        Collision2D hit;
        hit.gameObject = target;
        shot->OnCollisionEnter2D(hit);
        Step(1);
        shot->OnCollisionEnter2D(hit);  // a second contact does not restart the count
        target->tag = tagWas;
        // Starts at 1 for the step taken between the two contacts. If the second contact restarted
        // the count, the plain ground case would take 5 steps and not 4.
        int steps = 1;
        while (bullet->activeSelf() && steps < 10) {
            Step();
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(shot->shootExplosion->activeSelf());
        // The burst is hidden again so that the next case has to show its own.
        shot->shootExplosion->SetActive(false);
    }
}

TEST_F(ShooterTest, StunShellSpinsTheStruckFighterThenLetsGo) {
    Step(2);
    GameObject* shell = rifle->SuperBullet.get();
    shell->SetActive(true);
    Step();
    auto* stun = shell->GetComponent<GunShell>();
    Collision2D hit;
    hit.gameObject = Part("Jambe");  // a leg of the left fighter
    stun->OnCollisionEnter2D(hit);
    ASSERT_TRUE(stun->Etat);
    ASSERT_TRUE(stun->Corps1 && stun->Corps2);
    // Held separately so that the torso can still be checked after the shell has let go.
    Rigidbody2D* torso = stun->Corps1.get();
    EXPECT_FLOAT_EQ(torso->drag(), GunShell::kDrag);
    EXPECT_FALSE(torso->gameObject()->GetComponent<Equilibre>()->enabled());
    // Once the latch runs out, the shell must undo what it did to the torso: the drag goes back to
    // 0 and the balance is switched on again.
    Step(GunShell::kLatchSteps - 1);
    EXPECT_FALSE(shell->activeSelf());
    EXPECT_FLOAT_EQ(torso->drag(), 0);
    EXPECT_TRUE(torso->gameObject()->GetComponent<Equilibre>()->enabled());
}

// The left fighter, from the keyboard, holds the rocket launcher.
class BazoukaTest : public ShooterTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(3, {.weaponLeft = 26, .weaponRight = 1});
        launcher = Part("Bazouka")->GetComponent<Bazouka>();
    }
    // Pushes the stick with `key` for a few steps and lets go: the heavy rocket leaves.
    void Release(sk::Key key) {
        // The push has to last for some steps before the key goes up, because the launch comes
        // from the release. The last step processes that release.
        Key(key, true);
        Step(5);
        Key(key, false);
        Step(1);
    }
    Bazouka* launcher = nullptr;
};

TEST_F(BazoukaTest, RocketsEverySixtyStepsWithoutReloadEachHittingForFifteenHundredths) {
    ASSERT_TRUE(launcher);
    Key(Key::D, true);
    const std::vector<int> gaps = Gaps(ShotSteps(launcher->CoolDownShoot, 420));
    ASSERT_GE(gaps.size(), 4u);
    // Each gap is the same, so there is no longer wait after a few rockets as there is with the
    // gun.
    for (int g : gaps) EXPECT_EQ(g, Bazouka::kShotSteps);
    EXPECT_FLOAT_EQ(launcher->arrow.front()->GetComponent<WeaponCollisionManager>()->DAMAGE, Bazouka::kRocketDamage);
}

TEST_F(BazoukaTest, FiredDownwardsTheHeavyRocketThrowsTheShooterUp) {
    Step(150);
    Rigidbody2D* tube = launcher->rb.get();
    // The height is read before the shot, as the recoil that lifts the tube begins with the
    // release.
    const float before = tube->position().y;
    Release(Key::S);
    ASSERT_EQ(launcher->Cooldown, Bazouka::kUltimateCooldown);
    EXPECT_EQ(launcher->PowerRecul, Bazouka::kRocketJump);
    EXPECT_TRUE(launcher->SuperBullet->activeSelf());
    Step(9);
    EXPECT_GT(tube->position().y, before + 1);
    // Waits out the whole cooldown, without which the second release would fire nothing and
    // PowerRecul would say nothing about a sideways shot.
    Step(Bazouka::kUltimateCooldown);
    Release(Key::D);
    EXPECT_EQ(launcher->PowerRecul, Bazouka::kRecoil);  // sideways: the plain kick
}

TEST_F(BazoukaTest, ABlastGrowsUntilItReachesAFighterAndStartsSmallAgainWhenShownAgain) {
    Step(2);
    // The blast belongs to the rocket's ball component and the flash to the blast, so both are
    // reached through the first pooled rocket.
    GameObject* blastObj = launcher->arrow.front()->GetComponent<ball>()->shootExplosion.get();
    auto* blast = blastObj->GetComponent<explosion>();
    GameObject* flash = blastObj->GetComponent<BlastEffecter>()->Effet.get();
    blastObj->SetActive(true);
    EXPECT_TRUE(flash->activeSelf());
    Step(3);
    const float grown = blastObj->transform().localScale().x;
    EXPECT_GT(grown, blast->startTaille + 1);
    Collision2D touch;
    touch.gameObject = Part("Corps d");
    // Touching a fighter stops the growth and switches the blast's collider off, so that it makes
    // no further contact while it is held at its size.
    blast->OnCollisionEnter2D(touch);
    EXPECT_TRUE(blast->STOP);
    EXPECT_FALSE(blast->collision->enabled());
    Step(3);
    EXPECT_FLOAT_EQ(blastObj->transform().localScale().x, grown);  // the pause holds its size
    EXPECT_FALSE(flash->activeSelf());  // the flash is brief
    // Hiding and showing it again is how a pooled blast is reused. One step later the stop flag,
    // the collider and the size must have started over.
    blastObj->SetActive(false);
    blastObj->SetActive(true);
    EXPECT_TRUE(flash->activeSelf());   // and shown again with the blast
    Step(1);
    EXPECT_FALSE(blast->STOP);
    EXPECT_TRUE(blast->collision->enabled());
    EXPECT_LT(blastObj->transform().localScale().x, grown);
}

// The left fighter, from the keyboard, throws bombs.
class BombTest : public BazoukaTest {
protected:
    // Builds on BazoukaTest for its Release helper but opens its own arena, so launcher stays null
    // here.
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(3, {.weaponLeft = 15, .weaponRight = 1});
        thrower = Part("Bomb")->GetComponent<bomb>();
    }
    bomb* thrower = nullptr;
};

TEST_F(BombTest, AKnockTriplesTheBurntFuseButTheGroundDoesNotAndTheBombBursts) {
    ASSERT_TRUE(thrower);
    Step(2);
    GameObject* shell = thrower->SuperBullet.front().get();
    auto* fuse = shell->GetComponent<DestroyerManager>();
    auto* blast = shell->GetComponent<BombBlastManager>();
    shell->SetActive(true);
    Step(10);
    ASSERT_EQ(fuse->time, 10);
    GameObject* crate = nullptr;
    // Other things can carry the "sol" tag too, so the layer is checked as well. The last match is
    // taken, and one on the ground layer is all the test needs.
    for (GameObject* g : GameObject::FindGameObjectsWithTag("sol"))
        if (g->layer() == layers::kGround) crate = g;
    ASSERT_TRUE(crate);
    Collision2D ground;
    ground.gameObject = crate;
    blast->OnCollisionEnter2D(ground);
    EXPECT_EQ(fuse->time, 10);
    Collision2D knock;
    knock.gameObject = Part("Corps d");
    blast->OnCollisionEnter2D(knock);
    // The fuse counts up, so tripling 10 to 30 brings the burst nearer. Only timeToDesactive - 30
    // steps are left after the knock.
    EXPECT_EQ(fuse->time, 30);
    Step(fuse->timeToDesactive - 30);
    EXPECT_FALSE(shell->activeSelf());
    EXPECT_TRUE(blast->Explosion->activeSelf());
}

TEST_F(BombTest, TheThrowCoolsDownEvenWithEveryBombOut) {
    // With each bomb active there is none left to throw, yet the release must still start the
    // cooldown.
    for (const Ref<GameObject>& b : thrower->SuperBullet) b->SetActive(true);
    Step(120);
    Release(Key::D);
    EXPECT_EQ(thrower->Cooldown, bomb::kUltimateCooldown);
}

}  // namespace
}  // namespace sk::duel::test
