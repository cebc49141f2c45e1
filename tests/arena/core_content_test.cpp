/*
 * Checks the content that CoreTest places in the arena: weapon templates, the skin table and the
 * hidden originals of effects and texts. Weapons and skins are addressed by index across several
 * arrays, so the tests compare lengths, look for duplicates and walk the entries in order. The
 * last test copies each original and places the content again to show that this is harmless to the
 * scene.
 */
#include <set>
#include <string>

#include "arena/content/skin_table.h"
#include "arena/content/weapon_catalogue.h"
#include "arena/skin_collector.h"
#include "core_fixture.h"
#include "platform/render/sprite_renderer.h"
#include "profile/item_code.h"

namespace sk::arena::test {
namespace {

TEST_F(CoreTest, CatalogueHoldsEveryTierWithStatisticsGrowingByTier) {
    WeaponCollector* catalogue = WeaponCollector::Find();
    ASSERT_GE(catalogue->count(), 34);
    ASSERT_EQ(catalogue->weaponPrice.size(), catalogue->Weapons.size());
    struct Range {
        // The ends start inverted, so the first value added becomes both lowest and highest.
        float lo = 1e9f, hi = -1e9f;
        void Add(float v) { lo = std::min(lo, v); hi = std::max(hi, v); }
    };
    Range damage[4], mass[4], drag[4], price[4];
    std::set<std::string> names;
    for (int i = 0; i < catalogue->count(); ++i) {
        GameObject* t = catalogue->Template(i);
        ASSERT_NE(t, nullptr) << i;
        EXPECT_FALSE(t->activeSelf()) << "templates wait inactive";
        auto* w = t->GetComponent<WeaponMain>();
        auto* rb = t->GetComponent<Rigidbody2D>();
        Transform* icon = t->transform().Find("weap2");
        ASSERT_TRUE(w && rb && icon) << i;
        EXPECT_NE(icon->gameObject()->GetComponent<SpriteRenderer>()->sprite, nullptr);
        for (const char* child : {"freeWeapon", "effectHitWeapon", "Smoke"}) EXPECT_NE(t->transform().Find(child), nullptr) << child;
        // insert reports false in second when the name is already there. Names must differ because
        // a weapon in play is matched to its template by name.
        EXPECT_TRUE(names.insert(w->weaponName).second) << "a second " << w->weaponName;
        int tier = static_cast<int>(TierOfTemplate(i));
        damage[tier].Add(w->damage);
        mass[tier].Add(rb->mass());
        drag[tier].Add(rb->drag());
        price[tier].Add(static_cast<float>(catalogue->weaponPrice[static_cast<size_t>(i)]));
    }
    // The weakest of a tier is held against the strongest of the tier below, so the ranges may
    // neither overlap nor touch: if tier 0 reaches 10, every weapon of tier 1 must exceed 10.
    for (int tier = 1; tier < 4; ++tier) {
        EXPECT_GT(damage[tier].lo, damage[tier - 1].hi) << tier;
        EXPECT_GT(mass[tier].lo, mass[tier - 1].hi) << tier;
        EXPECT_GT(drag[tier].lo, drag[tier - 1].hi) << tier;
        EXPECT_GT(price[tier].lo, price[tier - 1].hi) << tier;
    }
}

TEST_F(CoreTest, SkinTableIsComplete) {
    SkinCollector* skins = SkinCollector::Find();
    ASSERT_GE(skins->count(), 12);
    const size_t n = skins->head.size();
    // One index describes one skin in all these arrays, and a shorter one would be read past its
    // end.
    for (size_t len : {skins->body.size(), skins->hand.size(), skins->leg.size(), skins->skinPrice.size(),
                       skins->skinName.size(), skins->hpBonus.size(), skins->headColor.size(), skins->bodyColor.size(),
                       skins->handColor.size(), skins->legColor.size()})
        EXPECT_EQ(len, n);
    EXPECT_EQ(skins->skinPrice[0], 0) << "skin 0 is free";
    // A set drops repeats, so its size is n only if every name differs.
    EXPECT_EQ(std::set<std::string>(skins->skinName.begin(), skins->skinName.end()).size(), n);
    for (size_t i = 1; i < n; ++i) EXPECT_GT(skins->skinPrice[i], 0) << i;
}

TEST_F(CoreTest, SceneObjectsWaitToBeCopied) {
    for (const char* name : {"fireWeapon", "electicWeapon", "sunWeapon", "flameEffect", "dmgText", "restoreHp", "effectRevive"}) {
        GameObject* original = GameObject::Find(name);
        ASSERT_NE(original, nullptr) << name;
        GameObject* copy = Prefabs::Instantiate(original, {0, 0});
        ASSERT_NE(copy, nullptr) << name;
        // The suffix tells a copy from the original that later lookups by name should find.
        EXPECT_EQ(copy->name, std::string(name) + "(Clone)");
    }
    PlaceArenaContent();  // a second call places nothing twice
    int collectors = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (auto& o : engine->objects()) collectors += o->name == WeaponCollector::kObjectName;
    EXPECT_EQ(collectors, 1);
}

}  // namespace
}  // namespace sk::arena::test
