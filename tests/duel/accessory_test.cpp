// Accessories: the skin mask walk that unlocks them, the lock icons, the round's choice that
// dresses each fighter, and the menu that lets the player browse them.
#include <cstdint>
#include <string>

#include "duel/effacable.h"
#include "duel/menu/accessory_catalogue.h"
#include "duel/menu/accessory_marker.h"
#include "duel/menu/duel_menu_config.h"
#include "duel/menu/skin_manager.h"
#include "duel/weapons/weapon_manager.h"
#include "duel_fixture.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/text.h"

namespace sk::duel::test {
namespace {

TEST(SkinMask, TheWalkFindsExactlyTheSetBitsAndBitZeroIsAlwaysOwned) {
    // The masks include no bits at all, bit 0 missing (0 and 6), all bits but the sign, and
    // 0x80000001, which is negative as an int.
    const int masks[] = {1, 0, 5, 8380417, 0x7fffffff, static_cast<int>(0x80000001u), 1 << 26, 6};
    for (int mask : masks)
        for (int bit = 0; bit < 32; ++bit) {
            // The shift is done unsigned so that a mask with the sign bit set gives the plain bit
            // and not a sign-extended one.
            const bool set = (static_cast<uint32_t>(mask) >> bit) & 1u;
            EXPECT_EQ(SkinManager::WalkFinds(mask, SkinManager::HighestPowerOfTwo(mask), bit), set) << mask << " " << bit;
            // Bit 0 counts as owned even when the mask lacks it, so a profile with mask 0 still
            // has the free entries.
            EXPECT_EQ(SkinManager::Unlocked(mask, bit), set || bit == 0) << mask << " " << bit;
        }
    // 8380417 is 2^23 - 2^13 + 1, which sets bits 13 to 22 and bit 0, so the walk starts at 2^22.
    EXPECT_EQ(SkinManager::HighestPowerOfTwo(8380417), 1u << 22);
    EXPECT_EQ(SkinManager::HighestPowerOfTwo(0), 0u);
    // All 32 bits of -1 are set, so only a range check can answer no for bit 40.
    EXPECT_FALSE(SkinManager::Unlocked(-1, 40));  // no such bit
}

TEST(AccessoryCatalogue, NumbersRunFromNoneAndUseOnlyBitsTheSkinRollsCanGive) {
    const auto& all = Accessories();
    ASSERT_GE(all.size(), 9u);
    for (size_t i = 0; i < all.size(); ++i) {
        // Number and position must agree, with 0 standing for none. An entry inserted in the
        // middle would shift the numbers of those after it.
        EXPECT_EQ(all[i].num, static_cast<int>(i));
        EXPECT_TRUE(all[i].UnlockNum == 0 || (all[i].UnlockNum >= 1 && all[i].UnlockNum <= 26)) << all[i].name;
    }
    EXPECT_EQ(all[0].UnlockNum, 0);
    EXPECT_EQ(FindAccessory(-1), nullptr);
}

// A few accessories per side made by hand, the right side's in another order than the left's.
class AccessoryScene : public DuelTest {
protected:
    // Builds one accessory as the duel code expects to find it: inactive, with a sprite that the
    // lock check looks at and an Effacable that lets WeaponManager clear it away.
    template <typename T> T* Marker(int num, int unlock) {
        GameObject* g = GameObject::Create(std::string("accessory ") + std::to_string(num));
        g->AddComponent<SpriteRenderer>();
        g->AddComponent<Effacable>();
        auto* m = g->AddComponent<T>();
        m->num = num;
        m->UnlockNum = unlock;
        g->SetActive(false);
        return m;
    }
    // Starts hidden, so an icon seen active later was turned on by the manager.
    static GameObject* Lock(const char* name) {
        GameObject* g = GameObject::Create(name);
        g->SetActive(false);
        return g;
    }
};

TEST_F(AccessoryScene, TheLocksFollowTheShownAccessoryWhileTheLookIsChosen) {
    // Bits 0 and 2 are owned. Accessory 0 needs bit 0 and accessory 1 needs bit 2, so both are
    // open; accessory 2 needs bit 5 and stays locked.
    PlayerProfile::SetInt("skin", 1 | 1 << 2);
    engine->BeginBuild();
    BattleGameManager::Ensure();
    SkinBleu* blue[3] = {Marker<SkinBleu>(0, 0), Marker<SkinBleu>(1, 2), Marker<SkinBleu>(2, 5)};
    SkinRouge* red[3] = {nullptr, nullptr, nullptr};
    // The right side is created in the order 2, 0, 1, so the pairing checked below cannot come
    // from creation order alone.
    for (int num : {2, 0, 1}) red[num] = Marker<SkinRouge>(num, num == 0 ? 0 : num == 1 ? 2 : 5);
    auto* locks = GameObject::Create("SkinManager")->AddComponent<SkinManager>();
    locks->VerrouBleu = Lock("VerrouBleu");
    locks->VerrouRouge = Lock("VerrouRouge");
    engine->EndBuild();
    BattleGameManager::instance->CharCustomize = true;

    Step(4);  // 0.08 s: the availability pass has not run
    EXPECT_FALSE(blue[0]->Accessible);
    // Seven steps are 0.14 s in all, so the pass falls between 0.08 s and here.
    Step(3);
    ASSERT_EQ(locks->skinB.size(), 3u);
    ASSERT_EQ(locks->skinR.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(locks->skinB[static_cast<size_t>(i)]->num, i);
        EXPECT_EQ(locks->skinR[static_cast<size_t>(i)]->num, i);  // paired entry for entry
        EXPECT_EQ(blue[i]->Accessible, i < 2);
        EXPECT_EQ(red[i]->Accessible, i < 2);
    }
    // The mask is 5, whose highest power of two is 4.
    EXPECT_EQ(locks->limitNumber, 4u);

    blue[2]->gameObject()->SetActive(true);  // locked on the left, unlocked on the right
    red[1]->gameObject()->SetActive(true);
    // Ten steps, 0.2 s, leave time for the periodic refresh to notice what is now shown.
    Step(10);
    EXPECT_TRUE(locks->VerrouBleu->activeSelf());
    EXPECT_FALSE(locks->VerrouRouge->activeSelf());
    // A shown accessory without its sprite on does not count.
    blue[2]->gameObject()->GetComponent<SpriteRenderer>()->SetEnabled(false);
    // With accessory 2's sprite off, the unlocked accessory 0 is the one that counts, and the icon
    // goes out although accessory 2's object is still active.
    blue[0]->gameObject()->SetActive(true);
    Step(10);
    EXPECT_FALSE(locks->VerrouBleu->activeSelf());
    // Once the look is chosen the icons stay as they are.
    BattleGameManager::instance->CharCustomize = false;
    blue[0]->gameObject()->SetActive(false);
    // This recreates the state that lit the icon before; only CharCustomize differs, so an icon
    // that stays dark shows that the refresh has stopped.
    blue[2]->gameObject()->GetComponent<SpriteRenderer>()->SetEnabled(true);
    Step(10);
    EXPECT_FALSE(locks->VerrouBleu->activeSelf());
}

TEST_F(AccessoryScene, ThePassWalksTheLeftListAndAnUnpairedRightEntryStaysLocked) {
    engine->BeginBuild();
    BattleGameManager::Ensure();
    SkinBleu* blue = Marker<SkinBleu>(0, 0);
    // All three have unlock number 0 and would be open by the mask alone. Entries 1 and 2 stay
    // locked only because the pass counts the left list, which has one entry.
    SkinRouge* red[3] = {Marker<SkinRouge>(0, 0), Marker<SkinRouge>(1, 0), Marker<SkinRouge>(2, 0)};
    auto* locks = GameObject::Create("SkinManager")->AddComponent<SkinManager>();
    engine->EndBuild();
    // Called directly, so the test does not depend on the delay before the pass.
    locks->CheckAvailable();
    EXPECT_EQ(locks->SkinAssetNumber, 1);
    EXPECT_TRUE(blue->Accessible);
    EXPECT_TRUE(red[0]->Accessible);
    EXPECT_FALSE(red[1]->Accessible);
    EXPECT_FALSE(red[2]->Accessible);
    BattleGameManager::instance->CharCustomize = true;
    red[2]->gameObject()->SetActive(true);
    locks->RefreshLocks();  // no lock icons in this scene: nothing to show, nothing breaks
}

TEST_F(AccessoryScene, TheRoundsChoiceDressesEachSideAndClearsTheRest) {
    engine->BeginBuild();
    BattleGameManager* m = BattleGameManager::Ensure();
    m->AccesorieB = 2;
    m->AccesorieR = 0;
    // Ref reads as null once its object is destroyed, which is what the checks below rely on; a
    // raw pointer would dangle.
    Ref<GameObject> blue[3], red[3];
    for (int num = 0; num < 3; ++num) {
        blue[num] = Marker<SkinBleu>(num, 0)->gameObject();
        red[num] = Marker<SkinRouge>(num, 0)->gameObject();
    }
    // Together with the active effacable below, this marks the limits of the clearing: an object
    // goes only if it is both inactive and effacable, and was not chosen.
    GameObject* keep = GameObject::Create("inactive, not effacable");
    keep->SetActive(false);
    Ref<GameObject> kept = keep;
    Ref<GameObject> shown = GameObject::Create("active effacable");
    shown->AddComponent<Effacable>();
    GameObject::Create("WeaponManager")->AddComponent<WeaponManager>();
    engine->EndBuild();
    m->weaponB = m->weaponR = 99;  // unarmed: only the accessories matter here
    Step();
    for (int num = 0; num < 3; ++num) {
        // The two sides use their own numbers: 2 is kept on the left and 0 on the right, even
        // though both numbers exist on both sides.
        EXPECT_EQ(blue[num].get() != nullptr, num == 2) << num;
        EXPECT_EQ(red[num].get() != nullptr, num == 0) << num;
    }
    EXPECT_TRUE(blue[2]->activeSelf());
    EXPECT_TRUE(red[0]->activeSelf());
    EXPECT_TRUE(kept);
    EXPECT_TRUE(shown);
}

// Goes through the engine's object list instead of searching by name, so hidden markers count too;
// those already due for destruction do not.
int Count(bool right) {
    int n = 0;
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending())
            n += right ? o->GetComponent<SkinRouge>() != nullptr : o->GetComponent<SkinBleu>() != nullptr;
    return n;
}

TEST_F(DuelTest, TheMenuShowsEveryAccessoryButOnlyAnUnlockedOneIsWorn) {
    PlayerProfile::SetInt("skin", 1 | 1 << 4);  // the crown (5) is unlocked, the cap (2) is not
    ASSERT_TRUE(engine->LoadSceneNow(kMenuScene));
    // 0.16 s is enough for the availability pass, so the locks are known before browsing starts.
    Step(8);
    auto* config = GameObject::Find("Canvas")->GetComponent<DuelMenuConfig>();
    BattleGameManager* m = BattleGameManager::instance.get();
    ASSERT_TRUE(m && config);
    EXPECT_TRUE(m->CharCustomize);
    const int all = static_cast<int>(Accessories().size());
    EXPECT_EQ(Count(false), all);
    EXPECT_EQ(Count(true), all);
    GameObject* lockB = GameObject::FindIncludingInactive("VerrouBleu");
    Text* captionB = config->accessoryTextB.get();

    // Each row moves on from the one before: 0 + 1 = 1, + 1 = 2, + 3 = 5, - 5 = 0, and - 1 wraps
    // round to the last entry. On a locked entry the shown number moves but the worn one stays, as
    // with the cap, where 1 is still worn.
    struct Case {
        int by, shown, worn;
        bool locked;
        const char* caption;
    } browse[] = {{1, 1, 1, false, "Headband"}, {1, 2, 1, true, "Cap (locked)"}, {3, 5, 5, false, "Crown"},
                  {-5, 0, 0, false, "None"}, {-1, all - 1, 0, true, "Pirate hat (locked)"}};
    for (const Case& c : browse) {
        config->ChangeAccessoryB(c.by);
        EXPECT_EQ(config->ShownAccessory(false), c.shown);
        EXPECT_EQ(m->AccesorieB, c.worn) << c.shown;
        EXPECT_EQ(lockB->activeSelf(), c.locked) << c.shown;
        EXPECT_EQ(captionB->text, c.caption);
        // ChangeAccessoryB sets the icon at once and SkinManager sets it again on its own timer.
        // Both must reach the same answer, or the icon would flicker.
        Step(12);  // the lock's own refresh agrees
        EXPECT_EQ(lockB->activeSelf(), c.locked) << c.shown;
    }
    // The display stands on the last entry, and 11 - 6 = 5, so this step reaches the crown only
    // while the catalogue has twelve entries. Adding an accessory means changing it.
    config->ChangeAccessoryB(-6);  // back to the crown
    config->ChangeAccessoryR(1);   // the headband on the right
    config->ChangeAccessoryR(1);   // the cap is on show, the headband stays
    EXPECT_TRUE(GameObject::Find("VerrouRouge"));
    config->ChangeWeaponB(1);
    config->Play();
    Step(2);
    ASSERT_EQ(engine->sceneName(), kArenaScene);
    EXPECT_FALSE(m->CharCustomize);
    // The menu's full set is gone and each fighter has just the one accessory worn, not the one
    // last on show.
    EXPECT_EQ(Count(false), 1);
    EXPECT_EQ(Count(true), 1);
    GameObject* crown = GameObject::Find("SkinBleu Crown");
    GameObject* band = GameObject::Find("SkinRouge Headband");
    ASSERT_TRUE(crown && band);
    // Each side's accessory hangs on that fighter's own head, the right fighter's parts having
    // their own suffixed names.
    EXPECT_EQ(crown->transform().parent()->gameObject()->name, "Tete");
    EXPECT_EQ(band->transform().parent()->gameObject()->name, "Tete (3)");
    EXPECT_TRUE(crown->GetComponentsInChildren<Collider2D>(true).empty());  // nothing to weigh or hit

    // Back in the menu the choice is still there.
    ASSERT_TRUE(engine->LoadSceneNow(kMenuScene));
    Step(8);
    // The reload built a new Canvas, so the old config pointer must not be used again. The choice
    // itself lives in BattleGameManager, which outlasts the scenes.
    config = GameObject::Find("Canvas")->GetComponent<DuelMenuConfig>();
    EXPECT_EQ(config->ShownAccessory(false), 5);
    EXPECT_EQ(config->accessoryTextB->text, "Crown");
    EXPECT_TRUE(GameObject::Find("SkinBleu Crown"));
}

TEST_F(DuelTest, TheCommandLineDressesTheFightersOnlyInUnlockedAccessories) {
    // Only bit 13 is added to the free bit, so number 7 is allowed on the left, while number 3 on
    // the right falls back to 0.
    PlayerProfile::SetInt("skin", 1 | 1 << 13);  // the cape
    OpenArena(0, {.accessoryLeft = 7, .accessoryRight = 3});  // the top hat is locked
    Step();
    EXPECT_EQ(BattleGameManager::instance->AccesorieB, 7);
    EXPECT_EQ(BattleGameManager::instance->AccesorieR, 0);
    GameObject* cape = GameObject::Find("SkinBleu Cape");
    ASSERT_TRUE(cape);
    EXPECT_EQ(cape->transform().parent()->gameObject()->name, "Corps");
    // Number 0 leaves no marker object in the arena, unlike the menu, which has one for each
    // entry.
    EXPECT_EQ(Count(true), 0);
}

}  // namespace
}  // namespace sk::duel::test
