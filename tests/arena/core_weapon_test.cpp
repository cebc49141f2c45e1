/*
 * Checks what a weapon does when it touches something: damage by speed, criticals, cool-down,
 * ownership after release, life steal, fire and being picked up. Most tests hang a weapon high
 * above the fighters and hand it contacts through Touch, so the speed at impact is chosen rather
 * than left to the physics. A step has to run between setting the velocity and the touch, since
 * the hit is worked out from the speed the weapon has recorded. The last tests leave the contacts
 * alone and check equipped bonuses, the floating damage number and a real strike made by steering.
 */
#include <string>
#include <vector>

#include "arena/additional_stats.h"
#include "arena/content/weapon_catalogue.h"
#include "arena/dmg_text_effect.h"
#include "arena/fire_damage.h"
#include "arena/on_weapon.h"
#include "core_fixture.h"
#include "platform/physics/distance_joint.h"
#include "platform/render/text_mesh.h"

namespace sk::arena::test {
namespace {

// A hero far off, an opponent standing, and a weapon flying at 20 units/s without gravity,
// struck by hand so that its impact speed is known.
class WeaponHit : public CoreTest {
protected:
    // The random chances are set to zero and the remaining factors to plain values, so each test
    // switches on only the effect it is about. At height 30 the weapon is far from both fighters
    // and touches nothing by itself.
    void SetUp() override {
        CoreTest::SetUp();
        hero = Fighter("HERO", {-20, -3.7f}, 100);
        enemy = Fighter("Enemy", {0, -3.7f}, 100);
        weapon = FloatingWeapon(0, {0, 30});
        weapon->damage = 10;
        weapon->chanceCrit = 0;
        weapon->critDamage = 0;  // 1.5 is added on start
        weapon->chanceDisarm = 0;
        weapon->lifeSteal = 0;
        weapon->fireDamage = 0;
        weapon->stunCoeficient = 1;
        weapon->SetPlayer(FighterBody(hero));
        rb()->SetVelocity({20, 0});
        // This step starts the weapon, which adds the 1.5 to critDamage, and lets it take note of
        // the velocity just set. A touch before it would not have the known speed.
        Step();
    }
    Rigidbody2D* rb() { return weapon->gameObject()->GetComponent<Rigidbody2D>(); }
    float EnemyHp() { return StatsOf(enemy)->hp; }
    GameObject* Part(GameObject* root, const char* name) { return root->transform().Find(name)->gameObject(); }

    GameObject *hero = nullptr, *enemy = nullptr;
    WeaponMain* weapon = nullptr;
};

// Damage is speed / 10 x weapon damage x 0.7, so 20 units/s with damage 10 gives 2 x 10 x 0.7 =
// 14, and a weapon at rest does nothing.
TEST(WeaponDamage, GrowsWithImpactSpeed) {
    EXPECT_FLOAT_EQ(WeaponMain::HitDamage(20, 10), 14);
    EXPECT_FLOAT_EQ(WeaponMain::HitDamage(0, 10), 0);
    EXPECT_FLOAT_EQ(WeaponMain::HitDamage(40, 10), 28);
}

// A critical multiplies the plain 14 by the 1.5 that critDamage holds after the start, giving 21.
// Chances of 0 and 100 take the luck out of it.
TEST_F(WeaponHit, DamageAndCriticalFollowTheFormula) {
    struct Case {
        float chanceCrit, damage;
        const char* text;
        bool red;
    } cases[] = {{0, 14, "14", false}, {100, 21, "!21", true}};
    for (const Case& c : cases) {
        weapon->chanceCrit = c.chanceCrit;
        // A negative timer means the cool-down is over; without this the second case would be
        // ignored as too soon after the first.
        weapon->timerDamage = -1;
        StatsOf(enemy)->hp = 100;
        Touch(weapon, FighterBody(enemy));
        EXPECT_NEAR(EnemyHp(), 100 - c.damage, 1e-3f) << c.chanceCrit;
        GameObject* number = nullptr;
        // Numbers already marked for removal stay in the engine's list until a frame clears them,
        // so they are skipped here.
        for (auto& o : engine->objects())
            if (o->name == "dmgText(Clone)" && !o->destroyPending()) number = o.get();
        ASSERT_NE(number, nullptr);
        auto* text = number->GetComponent<TextMesh>();
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(text->color == Color::Red(), c.red);
        EXPECT_TRUE(number->GetComponent<dmgTextEffect>()->enabled());
        Object::Destroy(number);
        Step();
    }
}

TEST_F(WeaponHit, OwnFighterIsNeverHurtAndCancelsTheEffect) {
    Touch(weapon, Part(hero, "HAND"));
    EXPECT_FLOAT_EQ(StatsOf(hero)->hp, 100);
    EXPECT_FLOAT_EQ(weapon->timerHitEffect, -15);
    EXPECT_EQ(weapon->hitEffect->transform().parent(), nullptr) << "the effect is left behind";
    // The touch deals nothing, yet it starts the full 0.5 s cool-down like any other contact.
    EXPECT_FLOAT_EQ(weapon->timerDamage, 0.5f);
}

TEST_F(WeaponHit, CoolDownRunsFromTheFirstHitAndIsNotExtended) {
    Touch(weapon, FighterBody(enemy));
    float afterFirst = EnemyHp();
    EXPECT_LT(afterFirst, 100);
    Step(15);  // 0.3 s
    // This contact comes 0.3 s into a 0.5 s cool-down. Had it started the time again, 0.24 s would
    // still be left at the third touch and that hit would be lost.
    Touch(weapon, FighterBody(enemy));
    EXPECT_FLOAT_EQ(EnemyHp(), afterFirst) << "inside the cool-down";
    Step(13);  // 0.56 s after the first, 0.26 s after the second
    Touch(weapon, FighterBody(enemy));
    EXPECT_LT(EnemyHp(), afterFirst) << "the ignored contact did not extend the cool-down";
}

TEST_F(WeaponHit, ReleasedWeaponHitsForItsOwnerForTwoSecondsAndStealsLife) {
    weapon->lifeSteal = 50;
    StatsOf(hero)->hp = 50;
    weapon->player = nullptr;  // let go: the grace counts down from here
    Step(50);
    // The velocity is set again after the second of free flight, so the damage is once more the
    // known 14.
    rb()->SetVelocity({20, 0});
    Step();
    Touch(weapon, FighterBody(enemy));
    EXPECT_NEAR(EnemyHp(), 86, 1e-3f);
    EXPECT_NEAR(StatsOf(hero)->hp, 57, 1e-3f) << "half of the 14 dealt";
    EXPECT_FALSE(weapon->freeWeapon->activeSelf());

    // With the 51 steps before, this makes 106 steps or 2.12 s since the release. The cool-down of
    // the last hit is long over too, so the touch below fails for want of an owner and not because
    // it came too early.
    Step(55);  // past 2 s: nobody's weapon any more
    EXPECT_EQ(weapon->lastPlayer.get(), nullptr);
    EXPECT_TRUE(weapon->freeWeapon->activeSelf());
    Touch(weapon, FighterBody(enemy));
    EXPECT_NEAR(EnemyHp(), 86, 1e-3f);
}

TEST_F(WeaponHit, FireBurnsHalvingEveryTwoSecondsThenStops) {
    weapon->fireDamage = 20;
    // With no impact damage, every drop in hit points recorded below comes from the burn.
    weapon->damage = 0;
    StatsOf(enemy)->hp = StatsOf(enemy)->maxHp = 1000;
    // The leg is struck, but the burn is attached to the fighter's root, where the hit points are;
    // only the flame is attached to the leg.
    GameObject* leg = Part(enemy, "FOOT");
    Touch(weapon, leg);
    auto* burn = enemy->GetComponent<fireDamage>();
    ASSERT_NE(burn, nullptr);
    EXPECT_FLOAT_EQ(burn->dmg, 20);
    EXPECT_NE(leg->transform().Find("flameEffect(Clone)"), nullptr);

    std::vector<float> ticks;
    float last = EnemyHp();
    // 560 steps are 11.2 s, which covers the whole burn and leaves time to see its component
    // removed. The amounts can be compared exactly because halving 20 loses nothing in a float.
    for (int frame = 0; frame < 560; ++frame) {
        Step();
        if (EnemyHp() != last) ticks.push_back(last - EnemyHp());
        last = EnemyHp();
    }
    EXPECT_EQ(ticks, (std::vector<float>{20, 10, 5, 2.5f}));
    EXPECT_EQ(enemy->GetComponent<fireDamage>(), nullptr) << "gone after 10 seconds";
}

TEST_F(WeaponHit, StatisticEffectsAppearAfterOneSecond) {
    WeaponMain* w = FloatingWeapon(0, {10, 30});
    w->fireDamage = 1;
    w->stunCoeficient = 1.6f;
    w->chanceDisarm = 16;
    auto has = [&](const char* name) { return w->transform().Find(name) != nullptr; };
    // 45 steps are 0.9 s and the 10 after them bring it to 1.1 s, one check on each side of the
    // one second mark.
    Step(45);
    EXPECT_FALSE(has("fireWeapon(Clone)"));
    Step(10);
    EXPECT_TRUE(has("fireWeapon(Clone)"));
    EXPECT_TRUE(has("electicWeapon(Clone)"));
    EXPECT_TRUE(has("sunWeapon(Clone)"));
    EXPECT_FALSE(weapon->transform().Find("fireWeapon(Clone)")) << "a plain weapon shows none";
}

TEST_F(CoreTest, FreeWeaponIsPickedUpByATouchingHeroPart) {
    GameObject* hero = Fighter("HERO", {0, 0});
    GameObject* armed = Fighter("Enemy", {10, 0}, 100, 2);
    WeaponMain* w = FloatingWeapon(4, {0, 30});
    // The step starts the weapon, which then has the free tag and the pick-up component fetched
    // below.
    Step();
    EXPECT_EQ(w->gameObject()->tag, "WeaponFree");
    Component* pickUp = w->gameObject()->GetComponent<OnWeapon>();

    Touch(pickUp, hero->transform().Find("HEAD")->gameObject());  // "ForHit": it cannot pick up
    Touch(pickUp, FighterBody(armed));                            // that fighter holds one already
    EXPECT_EQ(w->player.get(), nullptr);

    Touch(pickUp, hero->transform().Find("FOOT")->gameObject());
    EXPECT_EQ(w->player.get(), FighterBody(hero));
    EXPECT_EQ(ControlOf(hero)->weapon.get(), w->gameObject());
    auto* cord = w->gameObject()->GetComponent<DistanceJoint2D>();
    EXPECT_TRUE(cord->enabled());
    EXPECT_EQ(cord->connectedBody(), FighterBody(hero)->GetComponent<Rigidbody2D>());
    // The pick-up component is still there just after the touch and is gone once a step has run.
    Step();
    EXPECT_EQ(w->gameObject()->GetComponent<OnWeapon>(), nullptr);
    EXPECT_EQ(w->gameObject()->tag, "WeaponFree") << "a weapon once free keeps its tag";
}

TEST_F(CoreTest, EquippedItemAddsItsBonusesWithADragFloor) {
    // Template 3 (Hand Axe): damage 12, crit 4, crit damage 0.1, stun 0.8, disarm 4, mass 0.34, drag 0.026.
    struct Case {
        const char* code;
        float drag;
    } cases[] = {{"3;0;0;5;4;55;6;-50;6", 0.001f}, {"3;0;0;5;4;55;6;10;6", 0.036f}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The first value names the profile entry that holds the equipped item, and the next line
        // fills that entry. Both must be in place before the spawn point is created.
        PlayerProfile::SetString("weapon", "1");
        PlayerProfile::SetString("1", c.code);
        PlayerProfile::SetInt("f1", 2);
        PlayerProfile::SetInt("critDamage", 2);
        PlayerProfile::SetInt("lifeSteal", 3);
        PlaceWeaponSpawnPoint({0, -4});
        Step(3);
        GameObject* copy = GameObject::Find("weapon3(Clone)");
        ASSERT_NE(copy, nullptr) << c.code;
        auto* w = copy->GetComponent<WeaponMain>();
        auto* rb = copy->GetComponent<Rigidbody2D>();
        // The component that carries the bonuses is gone once they are applied, so they are not
        // added a second time.
        EXPECT_EQ(copy->GetComponent<AdditionalStats>(), nullptr);
        EXPECT_FLOAT_EQ(w->damage, 17);
        EXPECT_FLOAT_EQ(w->chanceCrit, 8);
        // The template's 0.1, the 1.5 every weapon gains on start and 0.3 from two profile levels.
        EXPECT_NEAR(w->critDamage, 0.1f + 1.5f + 0.3f, 1e-5f);
        EXPECT_NEAR(w->stunCoeficient, 1.35f, 1e-5f);
        EXPECT_FLOAT_EQ(w->chanceDisarm, 10);
        EXPECT_FLOAT_EQ(w->lifeSteal, 3);
        EXPECT_FLOAT_EQ(w->fireDamage, 6);
        EXPECT_NEAR(rb->drag(), c.drag, 1e-6f) << c.code;
        EXPECT_NEAR(rb->mass(), 0.94f, 1e-5f);
        EXPECT_EQ(copy->tag, "WeaponFree");
    }
}

TEST_F(CoreTest, DamageNumberGrowsSettlesAndFades) {
    GameObject* number = Prefabs::Instantiate(GameObject::Find("dmgText"), {0, 0});
    auto* effect = number->GetComponent<dmgTextEffect>();
    Ref<TextMesh> text = number->GetComponent<TextMesh>();
    effect->SetEnabled(true);
    // The reference turns false when the object is destroyed, which ends the loop; a plain pointer
    // would not show it.
    Ref<GameObject> alive = number;
    float lastAlpha = 1;
    float biggest = 0;
    int frames = 0;
    for (; alive && frames < 200; ++frames) {
        biggest = std::max(biggest, number->transform().localScale().x);
        // Read before the step, while the text still exists, so the value kept at the end is from
        // the last frame it was visible.
        lastAlpha = text->color.a;
        Step();
    }
    EXPECT_NEAR(biggest, 1.1f, 0.03f);
    EXPECT_FALSE(alive) << "removed once faded";
    // The three phases add up to about 1.12 s or 56 steps, so the limits of 40 and 70 leave room
    // on both sides.
    EXPECT_GT(frames, 40);   // about 0.15 s growing, 0.07 s settling, 0.9 s fading
    EXPECT_LT(frames, 70);
    EXPECT_LT(lastAlpha, 0.2f) << "faded out before going";
}

// The feel the whole game rests on: steer straight at a standing opponent and the weapon,
// trailing on its cord, strikes it.
TEST_F(CoreTest, SteeringIntoAStandingOpponentHitsIt) {
    GameObject* hero = Fighter("HERO", {-8, -2}, 100, 1);
    GameObject* enemy = Fighter("Enemy", {4, -3.7f}, 100);
    Step();
    ControlOf(hero)->StartFight();
    ControlOf(enemy)->StartFight();
    for (int i = 0; i < 150; ++i) {
        // Steering stops a little beyond the opponent at x = 4, so the hero passes through its
        // place without being driven on for the full 3 seconds.
        if (FighterBody(hero)->transform().position().x < 6) ControlOf(hero)->MovePlayer({1, 0});
        Step();
    }
    EXPECT_LT(StatsOf(enemy)->hp, 95);
}

}  // namespace
}  // namespace sk::arena::test
