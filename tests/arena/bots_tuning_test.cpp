/*
 * Checks which rows the bot tuning tables give and what a tuned bot looks like once it stands in
 * the arena. The table tests call the row functions directly and need no engine. The others write
 * the profile value the tuning reads, spawn bots and step the engine so that they start and pick
 * up their weapons, and then compare weapon, skin and stats with the expected ranges. Because a
 * spawning bot takes its value from the profile at that moment, the value has to be written first.
 */
#include <cstdint>
#include <map>
#include <set>

#include "arena/set_bot_params.h"
#include "arena/set_bot_survival.h"
#include "arena/skin_collector.h"
#include "bots_fixture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/prefab.h"

namespace sk::arena::test {
namespace {

using bot_tuning::kLast;
using bot_tuning::Row;

// `at` is printed with each mismatch, so a failure inside a loop names its row. A wanted row
// written without a fourth value expects the default `hp`.
void ExpectRow(const Row& r, Row want, int at) {
    EXPECT_EQ(r.difficulty.lo, want.difficulty.lo) << at;
    EXPECT_EQ(r.difficulty.hi, want.difficulty.hi) << at;
    EXPECT_EQ(r.weapon.lo, want.weapon.lo) << at;
    EXPECT_EQ(r.weapon.hi, want.weapon.hi) << at;
    EXPECT_EQ(r.skin.lo, want.skin.lo) << at;
    EXPECT_EQ(r.skin.hi, want.skin.hi) << at;
    EXPECT_EQ(r.hp, want.hp) << at;
}

// A span running past a short catalogue (a late story level's weapons) still draws inside it.
TEST(BotTuningTables, ASpanPastTheLastEntryDrawsNoFurther) {
    // The draw is random, so it is repeated: {14, 60} against a last entry of 35 may give 14 to 35
    // only.
    for (int i = 0; i < 200; ++i) {
        const int t = bot_tuning::Draw({14, 60}, 35);
        EXPECT_GE(t, 14);
        EXPECT_LE(t, 35);
    }
    // A span that lies wholly past the end collapses to the last entry.
    EXPECT_EQ(bot_tuning::Draw({40, 60}, 35), 35);
}

// The tables hold beyond their ends: multiplayer -2 gives row 0 and 40 gives row 15, survival 30
// gives row 17. The pairs in between sit where the spans change, such as 9 and 10, where the
// lowest weapon goes from 5 to 10.
TEST(BotTuningTables, RowsAtTheirBoundaries) {
    struct Case {
        int at;
        Row want;
    } multiplayer[] = {
        {-2, {{8, 8}, {1, 1}, {0, 0}}},        {0, {{8, 8}, {1, 1}, {0, 0}}},         {8, {{10, 10}, {5, 18}, {2, 6}}},
        {9, {{8, 10}, {5, 21}, {3, kLast}}},   {10, {{9, 10}, {10, kLast}, {4, kLast}}}, {15, {{9, 10}, {15, kLast}, {4, kLast}}},
        {40, {{9, 10}, {15, kLast}, {4, kLast}}},
    }, survival[] = {
        {0, {{3, 3}, {1, 1}, {0, 0}, -60}},    {4, {{5, 5}, {0, 14}, {0, 2}, -15}},   {5, {{6, 6}, {0, 14}, {0, 3}, 0}},
        {9, {{8, 10}, {5, 21}, {3, kLast}, 0}}, {10, {{9, 10}, {10, kLast}, {4, kLast}, 0}}, {17, {{9, 10}, {17, kLast}, {4, kLast}, 0}},
        {30, {{9, 10}, {17, kLast}, {4, kLast}, 0}},
    };
    for (const Case& c : multiplayer) ExpectRow(SetBotParams::RowOf(c.at), c.want, c.at);
    for (const Case& c : survival) ExpectRow(SetBotSurvival::RowOf(c.at), c.want, c.at);
}

// Tuned bots as the scenes make them: a base of 100 hit points and no weapon of their own.
class TunedBot : public BotTest {
protected:
    struct Made {
        BOT* bot;
        Stats* stats;
        Controll* control;
        int skin;            // worn, from the body's sprite
        WeaponMain* weapon;  // the one it picked up, or null
        const WeaponMain* original;  // that weapon's template
    };

    GameObject* Tuned(BotTuning tuning, Vec2 at, bool mode5 = false, bool noweapon = false) {
        return MakeBot("Enemy", at, BotSetup{.tuning = tuning, .mode5 = mode5, .noweapon = noweapon});
    }
    // Reads back what the tuning did once the bot has picked up its weapon.
    Made Read(GameObject* root) {
        Made m{MindOf(root), StatsOf(root), ControlOf(root), -1, nullptr, nullptr};
        SkinCollector* skins = SkinCollector::Find();
        auto* sprite = FighterBody(root)->GetComponent<SpriteRenderer>();
        for (int i = 0; i < skins->count(); ++i)
            if (sprite && sprite->sprite == skins->body[i]) m.skin = i;
        if (m.control->weapon) {
            m.weapon = m.control->weapon->GetComponent<WeaponMain>();
            WeaponCollector* catalogue = WeaponCollector::Find();
            // The held weapon is a copy whose numbers the tuning may have raised, so its template
            // is found by name. The difference from the template's values is then the bonus.
            for (int i = 0; i < catalogue->count(); ++i)
                if (auto* t = catalogue->Template(i)->GetComponent<WeaponMain>(); t->weaponName == m.weapon->weaponName) {
                    m.original = t;
                    // Kept for TemplateOf, which answers -1 for a weapon that Read has not seen.
                    templateOf[m.weapon] = i;
                }
        }
        return m;
    }
    // The skin adds hit points of its own; the tests subtract them to isolate the row's bonus.
    static float SkinHp(int skin) { return static_cast<float>(SkinCollector::Find()->hpBonus[static_cast<size_t>(skin)]); }
    int TemplateOf(WeaponMain* w) { return templateOf.count(w) ? templateOf[w] : -1; }

    static constexpr float kBase = 100;  // MakeBot's hit points
    std::map<WeaponMain*, int> templateOf;
};

TEST_F(TunedBot, MultiplayerAtZeroIsPlainAndAtElevenGetsEveryBonus) {
    PlayerProfile::SetInt("curSkin", 3);  // not the plain skin: the bot keeps the one its row draws
    PlayerProfile::SetInt("winCoef", 0);
    GameObject* plain = Tuned(BotTuning::Multiplayer, {-10, kStandY});
    // The first bot is already spawned and keeps 0; only the twelve that follow see 11.
    PlayerProfile::SetInt("winCoef", 11);
    std::vector<GameObject*> strong;
    for (int i = 0; i < 12; ++i) strong.push_back(Tuned(BotTuning::Multiplayer, {10.0f + 6 * i, kStandY}));
    Step(3);

    Made m = Read(plain);
    EXPECT_EQ(m.bot->Difficult, 8);
    EXPECT_EQ(m.bot->rndActionMin, 0);  // row 8 applied on start
    ASSERT_NE(m.weapon, nullptr) << "the weapon at its feet is picked up";
    EXPECT_EQ(TemplateOf(m.weapon), 1);
    EXPECT_EQ(m.skin, 0);
    EXPECT_EQ(m.stats->hp, kBase);
    EXPECT_EQ(m.weapon->damage, m.original->damage);
    EXPECT_EQ(m.weapon->lifeSteal, m.original->lifeSteal);
    EXPECT_FALSE(m.control->startFight) << "multiplayer bots wait for the countdown";

    std::set<int> hpGains;
    for (GameObject* root : strong) {
        Made s = Read(root);
        ASSERT_NE(s.weapon, nullptr);
        EXPECT_GE(TemplateOf(s.weapon), 11);
        EXPECT_GE(s.skin, 4);
        // With a maximum of 200 and a skin worth 10, the gain would be 200 - 100 - 10 = 90, inside
        // 51..120.
        float gain = s.stats->maxHp - kBase - SkinHp(s.skin);
        EXPECT_GE(gain, 51);
        EXPECT_LE(gain, 120);
        hpGains.insert(static_cast<int>(gain));
        EXPECT_GE(s.weapon->damage - s.original->damage, 3 - 1e-4f);
        EXPECT_LE(s.weapon->damage - s.original->damage, 16.5f + 1e-4f);
        EXPECT_GE(s.weapon->lifeSteal - s.original->lifeSteal, 1);
        EXPECT_LE(s.stats->stunResist, -0.1f + 1e-5f);
        EXPECT_GE(s.stats->chanceRevive, 1);
        EXPECT_GE(s.stats->regenHp, 1);
    }
    // Twelve draws from 51..120 could repeat, so only more than three different whole values are
    // asked for.
    EXPECT_GT(hpGains.size(), 3u) << "each bot draws its own";
}

// A "winCoef" outside 0..15 is damage: it tunes as the nearer end (at the int limits the bonus
// ranges would overflow), and the profile keeps what it holds.
TEST_F(TunedBot, AStoredWinCoefOutsideItsRangeTunesAsTheNearerEnd) {
    struct Case {
        int32_t stored, used;
    } cases[] = {{INT32_MAX, 15}, {INT32_MIN, 0}, {-1, 0}, {0, 0}, {15, 15}, {16, 15}};
    float x = -20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerProfile::SetInt("winCoef", c.stored);
        // No step is taken: the clamped value can be read as soon as the bot exists. `x` grows
        // before use, so the bots stand at -12, -4 and so on to 28.
        GameObject* root = Tuned(BotTuning::Multiplayer, {x += 8, kStandY});
        EXPECT_EQ(FighterBody(root)->GetComponent<SetBotParams>()->winCoef, c.used);
        EXPECT_EQ(PlayerProfile::GetInt("winCoef"), c.stored);
    }
}

TEST_F(TunedBot, FiveFighterBotsAtTwelveDrawFromEightToThirteen) {
    PlayerProfile::SetInt("winCoef", 12);
    std::vector<GameObject*> bots;
    // In this mode the stored 12 spreads from 12 - 4 to 12 + 1. Thirty-six bots, 5 apart and all
    // on the floor, give each of the six values a good chance to turn up.
    for (int i = 0; i < 36; ++i) bots.push_back(Tuned(BotTuning::Multiplayer, {-90.0f + 5 * i, kStandY}, true));
    Step(3);
    std::set<int> seen;
    for (GameObject* root : bots) {
        int w = FighterBody(root)->GetComponent<SetBotParams>()->winCoef;
        seen.insert(w);
        if (w != 8) continue;
        Made m = Read(root);  // row 8: weapon 5..18, no bonuses
        ASSERT_NE(m.weapon, nullptr);
        EXPECT_GE(TemplateOf(m.weapon), 5);
        EXPECT_LE(TemplateOf(m.weapon), 18);
        EXPECT_EQ(m.weapon->damage, m.original->damage);
        EXPECT_EQ(m.stats->maxHp, kBase + SkinHp(m.skin));
    }
    EXPECT_EQ(seen, (std::set<int>{8, 9, 10, 11, 12, 13}));
}

TEST_F(TunedBot, NoWeaponSpawnsNoneAndTheRestStillApplies) {
    PlayerProfile::SetInt("winCoef", 0);
    GameObject* root = Tuned(BotTuning::Multiplayer, {0, kStandY}, true, true);
    Step(3);
    // An empty hand alone would not prove this: a weapon might still lie on the floor.
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("WeaponFree").empty());
    Made m = Read(root);
    EXPECT_EQ(m.weapon, nullptr);
    EXPECT_EQ(m.bot->Difficult, 8);
}

// w is three quarters of the levels past 16; the weapons climb one template every eight levels.
TEST_F(TunedBot, StoryFormulasAtLevelsSeventeenAndTwenty) {
    // Both rows follow from w: damage from 0.3w to 1.1w and hit points from 10 + 4w to 10 + 6w. At
    // level 20, w = (20 - 16) x 0.75 = 3, which gives 0.9 to 3.3 and 22 to 28.
    struct Case {
        int level;
        float damageLo, damageHi, hpLo, hpHi, stealLo, stealHi;
    } cases[] = {
        {17, 0.225f, 0.825f, 13, 14.5f, 0, 1},  // w = 0.75: lifeSteal + U(1, 0)
        {20, 0.9f, 3.3f, 22, 28, 1, 1},         // w = 3: lifeSteal + U(1, 3 / 3) = 1
    };
    for (const Case& c : cases) {
        PlayerProfile::SetIntText("StoryLevel", c.level);
        std::vector<GameObject*> bots;
        for (int i = 0; i < 6; ++i) bots.push_back(Tuned(BotTuning::Story, {-40.0f + 12 * i, kStandY}));
        Step(3);
        for (GameObject* root : bots) {
            Made m = Read(root);
            EXPECT_GE(m.bot->Difficult, 9) << c.level;
            EXPECT_TRUE(m.control->startFight) << "story bots start at once";
            ASSERT_NE(m.weapon, nullptr) << c.level;
            EXPECT_GE(TemplateOf(m.weapon), 14) << c.level;
            EXPECT_LE(TemplateOf(m.weapon), 17) << "no strong weapon at the first tuned levels";
            EXPECT_GE(m.skin, 1) << c.level;
            float damage = m.weapon->damage - m.original->damage;
            EXPECT_GE(damage, c.damageLo - 1e-4f) << c.level;
            EXPECT_LE(damage, c.damageHi + 1e-4f) << c.level;
            float steal = m.weapon->lifeSteal - m.original->lifeSteal;
            EXPECT_GE(steal, c.stealLo - 1e-4f) << c.level;
            EXPECT_LE(steal, c.stealHi + 1e-4f) << c.level;
            float gain = m.stats->maxHp - kBase - SkinHp(m.skin);
            EXPECT_GE(gain, c.hpLo - 1e-3f) << c.level;
            EXPECT_LE(gain, c.hpHi + 1e-3f) << c.level;
        }
    }
}

TEST_F(TunedBot, TheFirstSurvivalOpponentIsGentleAndWaitsForTheCountdown) {
    PlayerProfile::SetInt("curSkin", 3);  // not the plain skin: the bot keeps the one its row draws
    GameObject* hero = Fighter("HERO", {-20, kStandY});
    Config({hero});
    // SetUp cleared the prefabs, so the template has to be registered before it can be
    // instantiated.
    RegisterBotTemplates();
    GameObject* root = Prefabs::Instantiate(kSurvivalBotTemplate, {0, kStandY});
    ASSERT_NE(root, nullptr);
    Step(3);
    Made m = Read(root);
    EXPECT_EQ(m.bot->Difficult, 3);
    ASSERT_NE(m.weapon, nullptr);
    EXPECT_EQ(TemplateOf(m.weapon), 1);
    EXPECT_EQ(m.skin, 0);
    // The first survival row takes 60 off the setup's own hit points, and the plain skin adds
    // none.
    EXPECT_EQ(m.stats->maxHp, SurvivalBotSetup().hp - 60);
    EXPECT_FALSE(m.control->startFight) << "the player cannot move yet";
    // The bot follows the hero: once the hero's fight starts, one step is enough for its own to
    // start.
    ControlOf(hero)->StartFight();
    Step();
    EXPECT_TRUE(m.control->startFight);
}

}  // namespace
}  // namespace sk::arena::test
