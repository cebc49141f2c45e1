// The round's weapon choice: forced codes, random draws among the weapons in the game, the same
// weapon for both sides, a forced code of a weapon not built yet, and what is destroyed.
#include <set>

#include "duel/weapons/pool.h"
#include "duel/weapons/weapon_manager.h"
#include "duel_fixture.h"
#include "platform/core/random.h"

namespace sk::duel::test {
namespace {

constexpr int kSword = 1, kGun = 4, kSniper = 21;

class WeaponChoiceTest : public DuelTest {
protected:
    // A manager whose every live slot holds one weapon object and one pool object per side.
    WeaponManager* Make(int weaponB, int weaponR, bool same = false) {
        engine->BeginBuild();
        BattleGameManager* m = BattleGameManager::Ensure();
        m->weaponB = weaponB;
        m->weaponR = weaponR;
        m->RandomSameWeapon = same;
        auto* wm = GameObject::Create("WeaponManager")->AddComponent<WeaponManager>();
        for (int code : catalogue::LiveCodes())
            for (int side : {0, 1}) {
                GameObject* weapon = GameObject::Create("weapon");
                weapon->SetActive(false);
                GameObject* shot = GameObject::Create("shot");
                shot->SetActive(false);
                wm->slots[code].objects[side].push_back(weapon);
                wm->slots[code].pools[side].push_back(shot);
            }
        engine->EndBuild();
        Step();  // the choice runs on start; the destroyed objects go at the end of the frame
        return wm;
    }
    static bool Alive(const WeaponManager* wm, int code, int side, bool pool) {
        const auto& list = pool ? wm->slots[code].pools[side] : wm->slots[code].objects[side];
        return list.front().get() != nullptr;
    }
};

TEST_F(WeaponChoiceTest, ForcedCodesKeepOnlyTheirWeaponsAndPools) {
    struct Case {
        int weaponB, weaponR, heldB, heldR;
    } cases[] = {{kGun, kSniper, 4, 21},
                 {kSword, kSword, 1, 1},
                 {40, -3, 0, 0}};  // outside 1..31: unarmed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weaponB);
        WeaponManager* wm = Make(c.weaponB, c.weaponR);
        EXPECT_EQ(wm->Held(false), c.heldB);
        EXPECT_EQ(wm->Held(true), c.heldR);
        EXPECT_EQ(wm->Choose1, WeaponManager::kNone);
        for (int code : catalogue::LiveCodes())
            for (int side : {0, 1}) {
                const bool held = code == (side ? c.heldR : c.heldB);
                EXPECT_EQ(Alive(wm, code, side, false), held) << code << " " << side;
                EXPECT_EQ(Alive(wm, code, side, true), held) << code << " " << side;
                if (held) {
                    EXPECT_TRUE(wm->slots[code].objects[side].front()->activeSelf());
                    EXPECT_FALSE(wm->slots[code].pools[side].front()->activeSelf());
                }
            }
        Object::Destroy(wm->gameObject());
        Step();
    }
}

TEST_F(WeaponChoiceTest, RandomDrawsOnlyBuiltWeaponsAndAForcedUnbuiltCodeFallsBackToThem) {
    int unbuilt = 0;  // a slot not in the game yet, if any is left (else the right side is random too)
    for (int code = catalogue::kCodes; code >= 1 && !unbuilt; --code)
        if (!catalogue::IsLive(code)) unbuilt = code;
    std::set<int> drawn;
    for (int i = 0; i < 12 * static_cast<int>(catalogue::LiveCodes().size()); ++i) {  // enough to draw each
        WeaponManager* wm = Make(0, unbuilt);
        drawn.insert(wm->Held(false));
        EXPECT_EQ(wm->Choose1, wm->Held(false) - 1);
        EXPECT_TRUE(catalogue::IsLive(wm->Held(true)));
        EXPECT_NE(wm->Choose2, WeaponManager::kNone);
        Object::Destroy(wm->gameObject());
        Step();
    }
    EXPECT_EQ(drawn, std::set<int>(catalogue::LiveCodes().begin(), catalogue::LiveCodes().end()));
}

TEST_F(WeaponChoiceTest, RandomSameWeaponHoldsOnlyWhenBothSidesAreRandom) {
    int differ = 0, forcedDiffer = 0;
    for (int i = 0; i < 20; ++i) {
        WeaponManager* same = Make(0, 0, true);
        EXPECT_EQ(same->Held(false), same->Held(true));
        EXPECT_EQ(same->Choose1, same->Choose2);
        Object::Destroy(same->gameObject());
        WeaponManager* apart = Make(0, 0, false);
        differ += apart->Held(false) != apart->Held(true);
        Object::Destroy(apart->gameObject());
        WeaponManager* forced = Make(kGun, 0, true);
        EXPECT_EQ(forced->Held(false), kGun);
        forcedDiffer += forced->Held(true) != kGun;
        Object::Destroy(forced->gameObject());
        Step();
    }
    EXPECT_GT(differ, 0);
    EXPECT_GT(forcedDiffer, 0);
}

TEST(WeaponPool, FirstInactiveScansFromTheStart) {
    Engine engine(EngineConfig{1});
    engine.BeginBuild();
    std::vector<Ref<GameObject>> pool{GameObject::Create("a"), GameObject::Create("b"), GameObject::Create("c")};
    engine.EndBuild();
    EXPECT_EQ(weapons::FirstInactive(pool), nullptr);  // every one in flight: no shot
    pool[2]->SetActive(false);
    pool[1]->SetActive(false);
    // Slot 2 was switched off before slot 1, yet slot 1 is returned: the position in the pool
    // decides, not which shot became free first.
    EXPECT_EQ(weapons::FirstInactive(pool), pool[1].get());
    pool[0]->SetActive(false);
    EXPECT_EQ(weapons::FirstInactive(pool), pool[0].get());
}

}  // namespace
}  // namespace sk::duel::test
