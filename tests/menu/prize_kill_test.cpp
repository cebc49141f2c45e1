// Prizes under a crashing machine and an impatient player: every prize is stored with its price
// the moment it is bought or won, so a kill at any disk write leaves the profile before or after
// the purchase, and a chest closed early, a spin or a social reward left before its show, or a
// quit, loses nothing.
#include <filesystem>
#include <functional>
#include <string>

#include "arena/chest_anim_open.h"
#include "arena/content/battle_scenes.h"
#include "arena/main_config.h"
#include "menu/main/button_achivements.h"
#include "menu/refusal_notice.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/services/url_opener.h"
#include "tests/menu/menu_fixture.h"
#include "tests/support/kill_sweep.h"
#include "tests/support/profile_state.h"

namespace fs = std::filesystem;
using sk::test::KillSweepResult;
using sk::test::ProfileState;
using sk::test::StateOf;
using sk::test::SweepKills;

namespace sk::menu::test {
namespace {

// The day of the month the clock is fixed to. The reward keys hold such a day number, so kToday
// marks a reward as taken today and kToday - 1 as last taken yesterday.
constexpr int kToday = 14;

// A profile state holds each value as text with its type in front, so "int 25" gives 25. A missing
// key or a string value gives 0, which lets a counter not yet written be used in a difference.
int IntOf(const ProfileState& s, const std::string& key) {
    auto it = s.find(key);
    return it != s.end() && it->second.rfind("int ", 0) == 0 ? std::stoi(it->second.substr(4)) : 0;
}

// Three things must hold: the sweep met at least one write to kill at, the action changed the
// profile, and no killed run ended between the two states, crashed or left an unreadable file.
// Without the first two, the third would prove nothing.
void ExpectBeforeOrAfter(const KillSweepResult& r, const std::string& what) {
    std::string problems;
    for (const std::string& p : r.problems) problems += p + "\n";
    EXPECT_GT(r.killPoints, 0) << what;
    EXPECT_NE(r.stateBefore, r.stateAfter) << what;
    EXPECT_EQ(r.between + r.crashed + r.unreadable, 0) << what << "\n" << problems;
    std::printf("[ kills    ] %s\n", sk::test::Figures(what, r).c_str());
}

// The press of a button of the menu, found by name or as `find` gives it.
GameObject* Offer(const std::string& key) {
    // The shop button has the same name under each offer, so it is reached through the offer's own
    // holder. Gives null if either is absent.
    GameObject* holder = GameObject::Find("offer_" + key);
    Transform* b = holder ? holder->transform().Find("b_shopItem") : nullptr;
    return b ? b->gameObject() : nullptr;
}
// Achievement buttons are told apart by the profile key they carry, not by object name. The first
// match wins, and null means there is none.
GameObject* Achievement(const std::string& key) {
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Button"))
        if (auto* a = g->GetComponent<buttonAchivements>(); a && a->pref == key) return g;
    return nullptr;
}

class Prizes;
// The prize table below lies outside the fixture, so its entries reach the current test through
// this pointer. Each SetUp points it at its own test before any entry can run.
Prizes* running = nullptr;  // the test that TapClaim taps in

// The main menu on a fixed day, over a veteran's profile whose daily reward and calendar were
// taken today, unless a case says otherwise.
class Prizes : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The base SetUp marked the rewards as taken on the real date. Once the day is fixed those
        // marks no longer fit, so Fill below writes them again for kToday.
        Clock::FixLocal(2026, 3, kToday);
        UrlOpener::SetRecordOnly(true);
        log::SetConsoleLevel(LogLevel::Error);
        // mkdtemp writes the unique name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/sk-prize-kills-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        Fill(nullptr);
        running = this;
    }
    void TearDown() override {
        log::SetConsoleLevel(LogLevel::Info);
        fs::remove_all(dir);
        MenuTest::TearDown();
        Clock::Release();
    }
    // The veteran's profile, with `fill` on top, in the store the test runs on.
    static void Fill(const std::function<void()>& fill) {
        // The order matters: the first start lays the base, then the veteran's values, and `fill`
        // comes last so that a case can override them, as the calendar cases set weekDay4 back to
        // 13. All of it goes to the store PlayerProfile uses at that moment.
        RunFirstStart();
        PlayerProfile::SetString("StoryLevel", "7");
        PlayerProfile::SetInt("dailyRew5", kToday);
        PlayerProfile::SetInt("weekDay4", kToday);
        if (fill) fill();
    }
    // The same as a closed profile file.
    std::string ProfileFile(const std::string& name, const std::function<void()>& fill) {
        const std::string file = dir + "/" + name + ".db";
        auto opened = KeyValueStore::Open(file);
        // PlayerProfile is lent this store only while it is filled. It must be pointed back before
        // the return, when `opened` is destroyed, or it would keep a pointer to a dead store.
        PlayerProfile::Use(&opened.store);
        Fill(fill);
        PlayerProfile::Use(store.get());
        return file;
    }
public:
    // Public because TapClaim is a free function and Tap is protected.
    void TapNamed(const std::string& name) { Tap(name); }

protected:
    std::string dir;
};

void TapClaim() { running->TapNamed("b_getRewards"); }

// A prize bought or won in the menu: the press, then long enough for every show to end.
struct MenuPrize {
    const char* name;
    // May be null, which leaves the plain veteran's profile.
    std::function<void()> fill;
    std::function<void(Menu&)> press;
    // Gets the profile before the press and after the full, unkilled show, so amounts can be
    // checked as differences.
    std::function<void(const ProfileState& before, const ProfileState& after)> check;
};

void PressOffer(Menu& menu, const char* key) { menu.HitButton(Offer(key)); }
void TapClaim();  // the calendar's CLAIM, as the player taps it

const MenuPrize kMenuPrizes[] = {
    {"gem chest of runes (20 gems)", [] { PlayerProfile::SetInt("gem", 25); },
     [](Menu& m) { PressOffer(m, "offerChestRunes"); },
     [](const ProfileState& b, const ProfileState& a) {
         // 25 gems less the price of 20.
         EXPECT_EQ(IntOf(a, "gem"), 5);
         EXPECT_GE(IntOf(a, "fireRune") - IntOf(b, "fireRune"), 2);
     }},
    {"gem chest of a weapon (40 gems)", [] { PlayerProfile::SetInt("gem", 40); },
     [](Menu& m) { PressOffer(m, "offerChestWeapon"); },
     [](const ProfileState& b, const ProfileState& a) {
         EXPECT_EQ(IntOf(a, "gem"), 0);
         // A new weapon takes the next item number, so exactly one weapon was added.
         EXPECT_EQ(IntOf(a, "lastItem"), IntOf(b, "lastItem") + 1);
     }},
    {"free daily chest of gems", nullptr, [](Menu& m) { PressOffer(m, "offerFreeGems"); },
     [](const ProfileState& b, const ProfileState& a) {
         EXPECT_EQ(IntOf(a, "gem"), IntOf(b, "gem") + 5);
         // The free offer has no price. It stores the day instead, as the mark that it was taken.
         EXPECT_EQ(IntOf(a, "offerFreeGems"), kToday);
     }},
    {"calendar day 5 (weapon chest)", [] {
         // Yesterday's mark makes the calendar claimable, and four days already taken make this
         // claim the fifth.
         PlayerProfile::SetInt("weekDay4", kToday - 1);
         PlayerProfile::SetInt("dayNum2", 4);
     },
     [](Menu&) { TapClaim(); },
     [](const ProfileState& b, const ProfileState& a) {
         EXPECT_EQ(IntOf(a, "dayNum2"), 5);
         EXPECT_EQ(IntOf(a, "weekDay4"), kToday);
         EXPECT_EQ(IntOf(a, "lastItem"), IntOf(b, "lastItem") + 1);
     }},
    {"calendar day 2 (gold and gems)", [] {
         PlayerProfile::SetInt("weekDay4", kToday - 1);
         PlayerProfile::SetInt("dayNum2", 1);
     },
     [](Menu&) { TapClaim(); },
     [](const ProfileState& b, const ProfileState& a) {
         EXPECT_EQ(IntOf(a, "dayNum2"), 2);
         EXPECT_GE(IntOf(a, "gold") - IntOf(b, "gold"), 4000);
     }},
    {"spin (12 gems)", [] { PlayerProfile::SetInt("gem", 12); },
     [](Menu& m) { m.HitButton(GameObject::Find("b_spin")); },
     [](const ProfileState&, const ProfileState& a) { EXPECT_EQ(IntOf(a, "gem"), 0); }},
    {"social reward", nullptr, [](Menu& m) { m.HitButton(GameObject::Find("b_insta")); },
     [](const ProfileState& b, const ProfileState& a) {
         EXPECT_EQ(IntOf(a, "gold"), IntOf(b, "gold") + 3000);
         EXPECT_EQ(IntOf(a, "gem"), IntOf(b, "gem") + 40);
         EXPECT_EQ(IntOf(a, "instag"), 1);
     }},
    {"achievement claim", [] { PlayerProfile::SetString("StoryLevel", "21"); },
     [](Menu& m) { m.HitButton(Achievement("ach1")); },
     [](const ProfileState& b, const ProfileState& a) {
         // The claim pays 5000 gold and moves the achievement's key to 2 in the same step, so a
         // kill must not leave one without the other.
         EXPECT_EQ(IntOf(a, "gold"), IntOf(b, "gold") + 5000);
         EXPECT_EQ(IntOf(a, "ach1"), 2);
     }},
};

TEST_F(Prizes, AKillAtAnyWriteOfAPrizeLeavesTheProfileBeforeOrAfterIt) {
    for (const MenuPrize& c : kMenuPrizes) {
        SCOPED_TRACE(c.name);
        const std::string start = ProfileFile(c.name, c.fill);
        // Set by the last callback, which opens the menu, and used by the one before it, which
        // presses. It lives outside both because each run of the sweep opens a new menu.
        Menu* menu = nullptr;
        KillSweepResult r = SweepKills(
            start, dir + "/profile.db",
            [&](KeyValueStore&) {
                c.press(*menu);
                // Long enough for the slowest show, the wheel's turn of a little over 5 s, so
                // writes made at the end of a show are swept too.
                StepSeconds(6);
            },
            [&](KeyValueStore&) { menu = &Open(); });
        ExpectBeforeOrAfter(r, c.name);
        c.check(r.stateBefore, r.stateAfter);
    }
}

// The daily reward pays as the menu opens on a day it was not taken. (The menu's other work of a
// new day, the weapon shop's draw, is done on an earlier visit, so only the reward is swept.)
TEST_F(Prizes, AKillWhileTheDailyRewardPaysLeavesItPaidOnceOrNotAtAll) {
    const std::string start = ProfileFile("daily", nullptr);
    KillSweepResult r = SweepKills(
        start, dir + "/profile.db",
        [&](KeyValueStore&) {
            Open();
            StepSeconds(1);
        },
        [&](KeyValueStore&) {
            Open();
            // The first visit sees the reward as taken and does only the other work of a new day.
            // Setting the mark back to 13 afterwards leaves the reward for the swept second visit.
            PlayerProfile::SetInt("dailyRew5", kToday - 1);
        });
    ExpectBeforeOrAfter(r, "daily reward");
    EXPECT_GE(IntOf(r.stateAfter, "gold") - IntOf(r.stateBefore, "gold"), 4000);
    EXPECT_EQ(IntOf(r.stateAfter, "dailyRew5"), kToday);
}

// One gem short changes nothing and says why; exactly enough buys it.
TEST_F(Prizes, APricedPrizeIsRefusedOneGemShortAndBoughtWithExactlyEnough) {
    struct Case {
        const char* name;
        int price;
        std::function<void(Menu&)> press;
    } cases[] = {
        {"offerChestMaterials", 15, [](Menu& m) { PressOffer(m, "offerChestMaterials"); }},
        {"offerChestRunes", 20, [](Menu& m) { PressOffer(m, "offerChestRunes"); }},
        {"offerChestScroll", 25, [](Menu& m) { PressOffer(m, "offerChestScroll"); }},
        {"offerChestWeapon", 40, [](Menu& m) { PressOffer(m, "offerChestWeapon"); }},
        {"spin", 12, [](Menu& m) { m.HitButton(GameObject::Find("b_spin")); }},
    };
    for (const Case& c : cases) {
        // Both sides of the limit: for a price of 15, once with 14 gems and once with 15.
        for (int gems : {c.price - 1, c.price}) {
            SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(gems));
            Restart();
            // The day must be fixed before Open, or the marks Fill writes for day 14 would not
            // count as today and the menu would pay its daily reward too.
            Clock::FixLocal(2026, 3, kToday);
            Fill([gems] { PlayerProfile::SetInt("gem", gems); });
            Menu& menu = Open();
            const ProfileState before = StateOf(*store);
            c.press(menu);
            Step(1);
            if (gems < c.price) {
                // The whole profile is compared, so a refusal that touched any key at all would
                // fail, not only one that took gems.
                EXPECT_EQ(StateOf(*store), before);
                EXPECT_EQ(ShownRefusal(), "Not enough gems");
                EXPECT_FALSE(GameObject::Find("ChestOpen(Clone)"));
            } else {
                // The price is gone one frame after the press, while the show has hardly begun.
                // The same check after 6 s shows that the show does not change the gems again.
                EXPECT_EQ(PlayerProfile::GetInt("gem"), 0);
                EXPECT_EQ(ShownRefusal(), "");
                StepSeconds(6);
                EXPECT_NE(StateOf(*store), before);
                EXPECT_EQ(PlayerProfile::GetInt("gem"), 0);
            }
        }
    }
}

// A gem chest (runes, and a weapon) closed by COLLECT at each moment of its opening: the profile
// is the same as when it was left to open.
TEST_F(Prizes, AMenuChestClosedAtAnyMomentKeepsItsPrize) {
    // A negative `closeAfter` leaves the chest to open by itself, 0 destroys it in the very frame
    // of the purchase, and a positive value waits that long and then taps its button.
    auto buy = [this](const char* offer, float closeAfter) {
        Restart();
        Clock::FixLocal(2026, 3, kToday);
        Fill([] { PlayerProfile::SetInt("gem", 40); });
        Menu& menu = Open();
        // The same seed gives the same draw in each run, without which the final profiles could
        // not be compared. It is set after the menu is open, so draws made while opening do not
        // shift it.
        Random::SeedGlobal(5);
        PressOffer(menu, offer);
        GameObject* chest = GameObject::Find("ChestOpen(Clone)");
        EXPECT_TRUE(chest);
        if (closeAfter < 0) {
            StepSeconds(4);
        } else if (chest) {
            if (closeAfter == 0) {
                Object::Destroy(chest);
            } else {
                StepSeconds(closeAfter);
                TapAt(chest->transform().Find("buttons/b_destroyParent")->position());
            }
            Step(1);
            EXPECT_FALSE(GameObject::Find("ChestOpen(Clone)"));
            // More time after the close, so that a prize paid twice by something still running
            // would show in the profile.
            StepSeconds(3);
        }
        return StateOf(*store);
    };
    for (const char* offer : {"offerChestRunes", "offerChestWeapon"}) {
        const ProfileState opened = buy(offer, -1);
        // Guards the comparison below: if no purchase went through, all the profiles would be
        // equal and the test would pass for nothing.
        EXPECT_NE(IntOf(opened, "gem"), 40) << offer;
        // StepSeconds rounds to frames of 1/60 s: 0.02 s is 1 frame, 0.17 s is 10 and 1.45 s is
        // 87.
        for (float at : {0.0f, 0.02f, 0.17f, 0.8f, 1.45f, 1.55f, 2.5f}) {
            SCOPED_TRACE(std::string(offer) + " closed at " + std::to_string(at));
            EXPECT_EQ(buy(offer, at), opened);
        }
    }
}

TEST_F(Prizes, ASpinOrASocialRewardLeftBeforeItsShowIsPaid) {
    struct Case {
        const char* name;
        std::function<void(Menu&)> press;
        bool unload;  // else the process ends
    } cases[] = {
        {"spin, scene unloaded", [](Menu& m) { m.HitButton(GameObject::Find("b_spin")); }, true},
        {"spin, process ends", [](Menu& m) { m.HitButton(GameObject::Find("b_spin")); }, false},
        {"social reward, scene unloaded", [](Menu& m) { m.HitButton(GameObject::Find("b_insta")); }, true},
        {"social reward, process ends", [](Menu& m) { m.HitButton(GameObject::Find("b_insta")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Clock::FixLocal(2026, 3, kToday);
        Fill([] { PlayerProfile::SetInt("gem", 12); });
        Menu& menu = Open();
        Random::SeedGlobal(9);
        const ProfileState before = StateOf(*store);
        c.press(menu);
        // One second is well inside the wheel's turn, so the spin is left before its prize is
        // shown.
        StepSeconds(1);
        if (c.unload) {
            ASSERT_TRUE(engine->LoadSceneNow("1"));
            StepSeconds(5);
        } else {
            // Ends the engine with no further frame. The store is separate from it and can still
            // be read below.
            engine.reset();
        }
        const ProfileState after = StateOf(*store);
        if (std::string(c.name).rfind("spin", 0) == 0) {
            EXPECT_EQ(IntOf(after, "gem"), 0);
            int won = 0;
            for (const char* key : {"scrollUpgrade", "wood", "iron", "lava", "rock", "diamond", "powder", "gold"})
                won += IntOf(after, key) != IntOf(before, key);
            EXPECT_EQ(won, 1) << "one prize, paid although the wheel never stopped";
        } else {
            EXPECT_EQ(IntOf(after, "gold"), IntOf(before, "gold") + 3000);
            EXPECT_EQ(IntOf(after, "gem"), IntOf(before, "gem") + 40);
        }
    }
}

// The story battle whose victory brings a weapon chest.
class BattlePrizes : public arena::test::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        arena::RegisterBattleScenes();
        log::SetConsoleLevel(LogLevel::Error);
        char tmpl[] = "/tmp/sk-battle-prize-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        log::SetConsoleLevel(LogLevel::Info);
        fs::remove_all(dir);
        FlowTest::TearDown();
    }
    // Story level 5 matches the battle that Level5 loads, so its victory is the one that moves the
    // story on to 6.
    static void Veteran() {
        RunFirstStart();
        PlayerProfile::SetString("StoryLevel", "5");
    }
    arena::MainConfig* Level5() {
        EXPECT_TRUE(engine->LoadSceneNow("5"));
        Step(1);
        return arena::MainConfig::Find();
    }
    std::string dir;
};

TEST_F(BattlePrizes, AKillDuringTheStoryFiveVictoryLeavesTheLevelWithItsChestWeaponOrNeither) {
    const std::string start = dir + "/start.db";
    {
        // The block closes the start file before the sweep uses it, and PlayerProfile goes back to
        // the test's own store first.
        auto opened = KeyValueStore::Open(start);
        PlayerProfile::Use(&opened.store);
        Veteran();
        PlayerProfile::Use(store.get());
    }
    arena::MainConfig* battle = nullptr;
    KillSweepResult r = SweepKills(
        start, dir + "/profile.db",
        [&](KeyValueStore&) {
            battle->Victory();
            StepSeconds(4);  // the chest comes and opens
        },
        [&](KeyValueStore&) { battle = Level5(); });
    ExpectBeforeOrAfter(r, "story 5 victory");
    EXPECT_EQ(r.stateAfter.at("StoryLevel"), "string 6");
    // The newest item's number is also the key its code is stored under, so lastItem leads to the
    // weapon itself.
    const std::string item = std::to_string(IntOf(r.stateAfter, "lastItem"));
    EXPECT_EQ(r.stateAfter.at(item), "string 3;0;0;0;0;0;0;0;0") << "the chest weapon, with the level";
    EXPECT_EQ(IntOf(r.stateAfter, "HaveNewWeap"), 1);
}

// LATER or EQUIP at each moment, or a quit before the chest even comes: the weapon is there.
TEST_F(BattlePrizes, TheBattleChestClosedOrLeftAtAnyMomentKeepsItsWeapon) {
    // The chest has not come yet at 1.45 s and is there at 1.6 s. The quits therefore test the
    // time before it, and the button cases the stages of its opening.
    struct Case {
        float at;
        const char* button;  // null: the scene is left (a quit) at that moment
    } cases[] = {
        {0, nullptr}, {0.5f, nullptr}, {1.45f, nullptr}, {1.6f, "b_destroyParent"}, {1.6f, "b_equip"},
        {2.2f, "b_destroyParent"}, {2.95f, "b_equip"}, {3.1f, "b_destroyParent"}, {4, "b_equip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at) + (c.button ? c.button : " quit"));
        Restart();
        Veteran();
        arena::MainConfig* battle = Level5();
        ASSERT_TRUE(battle);
        battle->Victory();
        StepSeconds(c.at);
        if (c.button) {
            GameObject* chest = GameObject::Find("ChestOpenInGame(Clone)");
            ASSERT_TRUE(chest);
            Tap(chest->transform().Find(std::string("buttons/") + c.button)->gameObject());
            EXPECT_FALSE(GameObject::Find("ChestOpenInGame(Clone)"));
            EXPECT_TRUE(battle->tempWin->activeSelf()) << "the victory screen comes back";
        } else {
            // No chest has appeared yet, so the weapon found below must have been stored by the
            // victory itself.
            EXPECT_FALSE(GameObject::Find("ChestOpenInGame(Clone)"));
            engine.reset();
        }
        const std::string newest = std::to_string(PlayerProfile::GetInt("lastItem"));
        EXPECT_EQ(PlayerProfile::GetString("StoryLevel"), "6");
        EXPECT_EQ(PlayerProfile::ItemCodeText(newest), "3;0;0;0;0;0;0;0;0");
        EXPECT_EQ(PlayerProfile::GetInt("HaveNewWeap"), 1);
        const bool equipped = c.button && std::string(c.button) == "b_equip";
        // Compares both ways: EQUIP must make the new weapon the current one, while LATER or a
        // quit must leave the old one in hand.
        EXPECT_EQ(PlayerProfile::GetString("weapon") == newest, equipped);
    }
}

}  // namespace
}  // namespace sk::menu::test
