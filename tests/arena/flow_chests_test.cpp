/*
 * Opens chests in a freshly started profile and checks what they pay by comparing stored values
 * before and after. Open spawns a chest, sets its amount and runs the engine until the payout is
 * done; the tests then read the chest's own fields and the profile, and destroy the chest before
 * the next one. Cases within a test share one profile, so gains are measured as differences and
 * never as totals.
 */
#include <map>
#include <set>
#include <string>

#include "arena/chest_anim_open.h"
#include "arena/content/chest_templates.h"
#include "arena/content/weapon_catalogue.h"
#include "arena/get_resources.h"
#include "platform/scene/prefab.h"
#include "profile/first_start.h"
#include "tests/arena/flow_fixture.h"

namespace sk::arena::test {
namespace {

class Chests : public FlowTest {
protected:
    // The base SetUp must run first because it creates the engine and the empty profile that the
    // rest fills. Templates are registered after it too, since it clears the prefab list.
    void SetUp() override {
        FlowTest::SetUp();
        RunFirstStart();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 7.5f;
        PlaceWeaponCollector();
        RegisterChestTemplates();
        Step(1);
    }
    // Opens a menu chest of `type` and `amount` and lets it pay.
    ChestAnimOpen* Open(int type, int amount) {
        GameObject* chest = SpawnChest(kMenuChest, type, false);
        auto* anim = chest->GetComponent<ChestAnimOpen>();
        // Set before any frame runs, so the chest sees the amount when it starts. An amount of 0
        // means the type's default.
        anim->chestAmount = amount;
        // 1.6 s is 80 frames, past the moment of payment.
        StepSeconds(1.6f);
        return anim;
    }
    static int Sum(std::initializer_list<const char*> keys) {
        int s = 0;
        for (const char* k : keys) s += PlayerProfile::GetInt(k);
        return s;
    }
};

TEST_F(Chests, EachTypePaysWhatTheTableSays) {
    struct Case {
        int type, amount;
        const char* key;  // one key that must have grown
        int lo, hi;       // its gain
    } cases[] = {
        {1, 0, "lava", 42, 85},          // amount 0 takes the default 85: half-to-85 each
        {1, 10, "wood", 5, 10},
        {2, 0, "sunRune", 2, 5},
        {3, 0, "gem", 40, 40},
        {3, 12, "gem", 12, 12},
        {4, 7, "scrollUpgrade", 1, 1},   // one scroll whatever the amount
    };
    for (const Case& c : cases) {
        // Read anew for every case: the two gem cases add to the same key, 40 and then 12.
        const int before = PlayerProfile::GetInt(c.key);
        ChestAnimOpen* chest = Open(c.type, c.amount);
        const int gain = PlayerProfile::GetInt(c.key) - before;
        EXPECT_GE(gain, c.lo) << "type " << c.type;
        EXPECT_LE(gain, c.hi) << "type " << c.type;
        EXPECT_TRUE(chest->GetResorces->activeSelf()) << "the payout shows";
        EXPECT_FALSE(chest->GetWeapon->activeSelf());
        Object::Destroy(chest->gameObject());
    }
}

TEST_F(Chests, WeaponChestsDrawTheirTemplatesAndIssueThem) {
    // lo and hi are inclusive template numbers. The same type can draw from different ranges
    // depending on the amount: type -2 gives 7 to 20 with amount 21, but 0 to 4 with amount 5.
    struct Case {
        int type, amount, lo, hi;
    } cases[] = {{-1, 0, 0, 14}, {-2, 21, 7, 20}, {-2, 5, 0, 4}, {-20, 0, 3, 3}, {-21, 0, 6, 6}, {-105, 0, 15, 20}, {-110, 0, 18, 24}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 40; ++i) {
            const int last = PlayerProfile::GetInt("lastItem");
            ChestAnimOpen* chest = Open(c.type, c.amount);
            ASSERT_GE(chest->wonTemplate, c.lo) << c.type;
            ASSERT_LE(chest->wonTemplate, c.hi) << c.type;
            seen.insert(chest->wonTemplate);
            EXPECT_EQ(PlayerProfile::GetInt("lastItem"), last + 1);
            // A new item is stored under the next number after lastItem, as nine fields separated
            // by semicolons: the template number, then eight zeros.
            EXPECT_EQ(PlayerProfile::ItemCodeText(std::to_string(last + 1)),
                      std::to_string(chest->wonTemplate) + ";0;0;0;0;0;0;0;0");
            EXPECT_TRUE(chest->GetWeapon->activeSelf());
            EXPECT_TRUE(chest->GetWeapon->transform().Find("icon/weaponPicture")) << "its picture shows";
            Object::Destroy(chest->gameObject());
        }
        // Forty draws must show some variety, but no more than the range holds. A range of one
        // template needs 1 distinct result, while 0 to 4 needs 3. The fixture's seed is constant,
        // so the outcome does not change from run to run.
        EXPECT_GE(static_cast<int>(seen.size()), std::min(3, c.hi - c.lo + 1)) << c.type;
    }
    EXPECT_EQ(PlayerProfile::GetString("weapon"), "1") << "no chest equips over the equipped weapon";
}

TEST_F(Chests, AnUnknownTypeOpensWithNoPayout) {
    // Copies the whole profile as text, so a payout to a key not thought of here would show up as
    // well.
    auto snapshot = [] {
        std::map<std::string, std::string> keys;
        for (const auto& e : PlayerProfile::Store().Keys())
            keys[e.key] = e.kind == ValueKind::Int ? std::to_string(PlayerProfile::Store().GetInt(e.key))
                                                   : PlayerProfile::Store().GetString(e.key);
        return keys;
    };
    const auto before = snapshot();
    for (int type : {0, 5, -3, -104}) {
        ChestAnimOpen* chest = Open(type, 9);
        EXPECT_EQ(chest->wonTemplate, -1);
        EXPECT_FALSE(chest->GetResorces->activeSelf());
        Object::Destroy(chest->gameObject());
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Chests, TheChestSlidesAwayAfterOpening) {
    GameObject* chest = SpawnChest(kMenuChest, 3, false);
    auto* anim = chest->GetComponent<ChestAnimOpen>();
    Step(2);
    const float y = anim->ChestAnim->transform().position().y;
    // Together with the two frames above this is 1.44 s, just before the slide; one more second
    // carries the chest more than 10 units down.
    StepSeconds(1.4f);
    EXPECT_FLOAT_EQ(anim->ChestAnim->transform().position().y, y) << "closed, it stays";
    StepSeconds(1.0f);
    EXPECT_LT(anim->ChestAnim->transform().position().y, y - 10);
    EXPECT_EQ(chest->name, "ChestOpen(Clone)");
}

}  // namespace
}  // namespace sk::arena::test
