/*
 * Turns a battle result, a daily reward or a chest into amounts and pays them into the profile.
 * The mode methods first fill the amount fields, partly through the Random helpers, and then call
 * SetResource, which hands each field to SavePref with its text object and profile key. The fields
 * are the link between rolling and paying. Nothing here clears them, so a roll that misses leaves
 * the earlier value in place, and a second SetResource pays the same amounts again.
 */
#include "arena/get_resources.h"
#include "arena/content/arena_sounds.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/core/color.h"
#include "platform/core/random.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui/text.h"
#include "platform/storage/store_transaction.h"
#include "profile/currency.h"
#include "profile/player_profile.h"

namespace sk::arena {
namespace {

// The upper bound is excluded: R(0, 5) == 0 holds one time in five, and R(0, 1) can only be 0.
int R(int a, int b) { return Random::RangeInt(a, b); }
// The formulas work in 64 bits and keep their bounds within the int range: a stored level near
// the 32-bit limits must not wrap the payout around to the other sign.
int Clamp32(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
int R64(int64_t a, int64_t b) { return R(Clamp32(a), Clamp32(b)); }
// Draws from half of n, rounded down, up to n itself: 18 gives 9 to 18, 1 gives 0 or 1, and 0
// gives 0. The 64-bit sum keeps n + 1 from overflowing at the largest int.
int HalfTo(int n) { return R64(n / 2, int64_t{n} + 1); }

// Writes a text object, world text or interface text alike.
void SetText(GameObject* g, const std::string& text, Color color) {
    if (!g) return;
    if (auto* t = g->GetComponent<TextMesh>()) {
        t->text = text;
        t->color = color;
    }
    if (auto* t = g->GetComponent<Text>()) {
        t->text = text;
        t->color = color;
    }
}

}  // namespace

const MessageTable* GetResources::messages() const {
    static const MessageTable table{
        {"StoryModeRes", &GetResources::StoryModeRes},
        {"StoryModeResDefeat", &GetResources::StoryModeResDefeat},
        {"MultiplayerModeRes", &GetResources::MultiplayerModeRes},
        {"SurvivalModeRes", &GetResources::SurvivalModeRes},
        {"DailyReward", &GetResources::DailyReward},
        {"SetResource", &GetResources::SetResource},
        {"RandomRunesSource", &GetResources::RandomRunesSource},
        {"RandomCraftSource", &GetResources::RandomCraftSource},
        {"RandomGoldSource", &GetResources::RandomGoldSource},
        {"RandomGemSource", &GetResources::RandomGemSource},
        {"RandomGem100p", &GetResources::RandomGem100p},
        {"RandomRunes100p", &GetResources::RandomRunes100p},
        {"RandomScrollChance", &GetResources::RandomScrollChance},
        {"ScrollGet", &GetResources::ScrollGet},
    };
    return &table;
}

// Settles which of the two buttons stays. The flag is read once, so ShowReward has to be set
// before Start runs.
void GetResources::Start() {
    if (ShowReward) {
        if (buttonOk) Object::Destroy(buttonOk.get());
    } else if (buttonReward) {
        Object::Destroy(buttonReward.get());
    }
}

void GetResources::CraftEach(int lo, int hiExcluded) {
    woodGet = R(lo, hiExcluded);
    rockGet = R(lo, hiExcluded);
    ironGet = R(lo, hiExcluded);
    powderGet = R(lo, hiExcluded);
    lavaGet = R(lo, hiExcluded);
    diamondGet = R(lo, hiExcluded);
}

// Each rune has its own chance: fire 1 in 5, star 1 in 4, sun 1 in 3, lightning and water 1 in 2.
// With n = 1 even a hit can draw 0.
void GetResources::RandomRunesSource(int n) {
    if (R(0, 5) == 0) fireGet = HalfTo(n);
    if (R(0, 4) == 0) starGet = HalfTo(n);
    if (R(0, 3) == 0) sunGet = HalfTo(n);
    if (R(0, 2) == 0) lightningGet = HalfTo(n);
    if (R(0, 2) == 0) waterGet = HalfTo(n);
}

void GetResources::RandomRunes100p(int n) {
    fireGet = HalfTo(n);
    starGet = HalfTo(n);
    sunGet = HalfTo(n);
    lightningGet = HalfTo(n);
    waterGet = HalfTo(n);
}

void GetResources::RandomCraftSource(int n) {
    woodGet = HalfTo(n);
    rockGet = HalfTo(n);
    ironGet = HalfTo(n);
    powderGet = HalfTo(n);
    lavaGet = HalfTo(n);
    diamondGet = HalfTo(n);
}

void GetResources::RandomGoldSource(int n) { goldGet = HalfTo(n); }
void GetResources::RandomGemSource(int n) { gemGet = HalfTo(n); }
void GetResources::RandomGem100p(int n) { gemGet = n; }
// One chance in six; a miss leaves scrollGet as it was.
void GetResources::RandomScrollChance() {
    if (R(0, 6) == 0) scrollGet = 1;
}
void GetResources::ScrollGet(int) { scrollGet = 1; }

void GetResources::SavePref(GameObject* text, int amount, const std::string& key) {
    if (amount < 1) return;
    // The profile is credited before the text is looked at, so a screen that lacks this text still
    // pays.
    AddToIntKey(key, amount);
    if (!text) return;
    SetText(text, std::to_string(amount), Color::White());
    // The total goes into the object named like the amount's text plus "2". Three times the amount
    // can pass the int range, hence the 64-bit product.
    if (GameObject* total = GameObject::Find(text->name + "2"))
        SetText(total, std::to_string(3 * static_cast<int64_t>(amount)), Color::Green());
}

void GetResources::SetResource() {
    StoreTransaction transaction(PlayerProfile::Store());  // every currency of the payout, or none
    if (goldGet > 0) sounds::Coins();
    if (gemGet > 0) sounds::Gems();
    SavePref(gold.get(), goldGet, "gold");
    SavePref(gem.get(), gemGet, "gem");
    SavePref(fire.get(), fireGet, "fireRune");
    SavePref(star.get(), starGet, "starRune");
    SavePref(sun.get(), sunGet, "sunRune");
    SavePref(lightning.get(), lightningGet, "lightningRune");
    SavePref(water.get(), waterGet, "waterRune");
    SavePref(scroll.get(), scrollGet, "scrollUpgrade");
    SavePref(wood.get(), woodGet, "wood");
    SavePref(iron.get(), ironGet, "iron");
    SavePref(rock.get(), rockGet, "rock");
    SavePref(powder.get(), powderGet, "powder");
    SavePref(lava.get(), lavaGet, "lava");
    SavePref(diamond.get(), diamondGet, "diamond");
}

void GetResources::StoryModeRes() {
    const int64_t L = PlayerProfile::StoryLevel();
    RandomRunesSource(2);
    CraftEach(6, 13);
    // At L = 10 this draws 1500 to 3000 gold, and with q = 2 the gems below run from 4 to 8.
    goldGet = R64((100 * L + 2000) / 2, 100 * L + 2001);
    const int64_t q = L / 4;
    gemGet = R64((q + 6) / 2, q + 7);
    SetResource();
}

void GetResources::StoryModeResDefeat() {
    const int64_t L = PlayerProfile::StoryLevel();
    // HalfTo(0) is 0, so a lost story battle brings no runes, and gemGet is not rolled at all.
    // Gold at level 10 runs from 500 to 1000.
    RandomRunesSource(0);
    CraftEach(3, 7);
    goldGet = R64((50 * L + 500) / 2, 50 * L + 501);
    SetResource();
}

// A result other than 1 or 2 rolls nothing and pays whatever the fields already hold. After a
// defeat the gem draw R(0, 1) gives 0.
void GetResources::MultiplayerModeRes(int result) {
    if (result == 1) {
        RandomRunesSource(1);
        CraftEach(4, 10);
        goldGet = R(400, 801);
        gemGet = R(0, 2);
    } else if (result == 2) {
        RandomRunesSource(0);
        CraftEach(2, 6);
        goldGet = R(270, 541);
        gemGet = R(0, 1);
    }
    SetResource();
}

void GetResources::SurvivalModeRes(int kills) {
    const int64_t d = kills;
    // For 7 kills: runes with n = 2, crafting with n = 18 (9 to 18 of each), and 950 to 1900 gold.
    RandomRunesSource(Clamp32(d / 5 + 1));
    RandomCraftSource(Clamp32(12 * d / 10 + 10));  // trunc(1.2 d) without float rounding
    goldGet = R64((200 * d + 500) / 2, 200 * d + 501);
    // Below 2 kills g stays 0 and no gems are paid; 7 kills make it 3 + 1 = 4, which draws 2 to 4
    // gems.
    int g = kills / 2;
    if (kills > 1) g += 1;
    gemGet = HalfTo(g);
    SetResource();
}

void GetResources::DailyReward() {
    // Unlike after a battle, runes are certain here, 2 to 5 of each; only the scroll is left to
    // chance.
    fireGet = R(2, 6);
    starGet = R(2, 6);
    sunGet = R(2, 6);
    lightningGet = R(2, 6);
    waterGet = R(2, 6);
    CraftEach(25, 51);
    goldGet = R(4000, 8001);
    gemGet = 25;
    RandomScrollChance();
    SetResource();
    SetGoldGem(0, 0);  // the menu's header shows what was paid
}

}  // namespace sk::arena
