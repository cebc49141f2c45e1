// What the economy pages write reaches the next battle: every skill, the worn skin's hit points
// and the equipped item's bonuses and fire level show up on the hero and its weapon.
#include "arena/controll.h"
#include "arena/skin_collector.h"
#include "arena/stats.h"
#include "arena/weapon_main.h"
#include "economy_fixture.h"
#include "platform/physics/rigidbody.h"

namespace sk::menu::test {
namespace {

// Loads the same battle twice, first with a bare profile and then with a filled one, and checks
// that the hero and its Spear differ by what the profile added. Measure copies the numbers into a
// plain struct, since the second load replaces the objects they came from. Where a check subtracts
// the first result from the second, the level's own base values drop out.
struct Hero {
    float maxHp = 0, stunResist = 0, chanceRevive = 0, regenHp = 0, speed = 0;
    float damage = 0, chanceCrit = 0, critDamage = 0, stun = 0, disarm = 0, lifeSteal = 0, fire = 0, mass = 0;
};

class BattleReach : public EconomyTest {
protected:
    // Opens story level 1 and reads the hero and its Spear once the weapon has its bonuses.
    Hero Measure() {
        Open("1");
        Step(30);
        Hero h;
        GameObject* hero = GameObject::Find("HERO");
        EXPECT_NE(hero, nullptr);
        if (!hero) return h;
        auto* stats = hero->GetComponent<arena::Stats>();
        h.maxHp = stats->maxHp;
        h.stunResist = stats->stunResist;
        h.chanceRevive = stats->chanceRevive;
        h.regenHp = stats->regenHp;
        h.speed = hero->GetComponentInChildren<arena::Controll>()->speed;
        for (GameObject* g : GameObject::FindGameObjectsWithTag("WeaponFree")) {
            auto* w = g->GetComponent<arena::WeaponMain>();
            if (!w || w->weaponName != "Spear") continue;
            h.damage = w->damage, h.chanceCrit = w->chanceCrit, h.critDamage = w->critDamage;
            h.stun = w->stunCoeficient, h.disarm = w->chanceDisarm, h.lifeSteal = w->lifeSteal, h.fire = w->fireDamage;
            h.mass = g->GetComponent<Rigidbody2D>()->mass();
        }
        // Damage stays 0 when no Spear was found, so this reports a result whose weapon fields
        // were never filled.
        EXPECT_GT(h.damage, 0) << "the hero's Spear lies in the arena";
        return h;
    }
};

TEST_F(BattleReach, SkillsSkinAndRunesShowOnTheHeroAndItsWeapon) {
    // Template 5 with every other field at 0, measured before any skill is written, gives the bare
    // values.
    PlayerProfile::SetString("1", "5;0;0;0;0;0;0;0;0");
    const Hero base = Measure();

    const std::pair<const char*, int> skills[] = {{"maxHp", 3}, {"stunLess", 2}, {"lifeSteal", 4}, {"speed", 5},
                                                  {"backDamage", 6}, {"chanceRevive", 7}, {"regenHp", 2}, {"critDamage", 3}};
    for (auto [key, level] : skills) PlayerProfile::SetInt(key, level);
    PlayerProfile::SetSkinOwned(3);
    PlayerProfile::SetInt("curSkin", 3);
    // After the crafted mark and level 3 come damage 7, crit 4, stun 55, disarm 2, flight 0 and
    // weight 6. Stun reaches the weapon in hundredths (55 gives 0.55) and weight as tenths of mass
    // (6 gives 0.6).
    PlayerProfile::SetString("1", "5;crafted;3;7;4;55;2;0;6");
    PlayerProfile::SetFireLevel("1", 2);
    const Hero h = Measure();
    const int skinHp = arena::SkinCollector::Find()->hpBonus[3];

    // Three levels of maxHp give 10 each. The sum holds only while the skin worn in the first
    // measurement adds no hit points.
    EXPECT_FLOAT_EQ(h.maxHp - base.maxHp, 30.0f + static_cast<float>(skinHp));
    EXPECT_FLOAT_EQ(h.stunResist - base.stunResist, -0.06f);
    EXPECT_FLOAT_EQ(h.speed - base.speed, 10);
    // This and regenHp are compared without the base, so both have to start from 0.
    EXPECT_FLOAT_EQ(h.chanceRevive, 7);
    EXPECT_FLOAT_EQ(h.regenHp, 2);
    EXPECT_FLOAT_EQ(h.damage - base.damage, 7);
    EXPECT_FLOAT_EQ(h.chanceCrit - base.chanceCrit, 4);
    EXPECT_NEAR(h.stun - base.stun, 0.55f, 1e-5f);
    EXPECT_FLOAT_EQ(h.disarm - base.disarm, 2);
    EXPECT_FLOAT_EQ(h.lifeSteal - base.lifeSteal, 4);
    EXPECT_NEAR(h.critDamage - base.critDamage, 0.45f, 1e-5f);
    EXPECT_FLOAT_EQ(h.fire - base.fire, 6);
    EXPECT_NEAR(h.mass - base.mass, 0.6f, 1e-5f);
}

}  // namespace
}  // namespace sk::menu::test
