// Rune upgrades of an inventory item: the five rune kinds and the scroll, what each adds to the
// item code, and what an upgrade costs.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "menu/economy/purchase.h"

namespace sk::menu {

struct RuneKind {
    const char* button;   // the rune button of the panel
    const char* key;      // profile key paid
    const char* vector;   // bonus added to the nine fields of the item code
    const char* what;     // the goods as a refusal names them ("star runes")
};

// fire, star, lightning, sun, water, then the scroll, in the panel's order.
std::span<const RuneKind> RuneKinds();
// The kind of the rune button `button`, or null.
const RuneKind* RuneKindOf(std::string_view button);

// The second scroll button: damage +5, critical chance +1, no level.
constexpr const char* kScrollOnlyVector = "0;0;0;5;1;0;0;0;0";
constexpr int kGoldPerRune = 1000;

// Runes (or scrolls) one upgrade of an item of `level` costs: twice the level, 2 below level 2,
// at most INT32_MAX (a damaged level costs more than can be owned, never a wrapped price).
int RuneReq(int level);
// RuneReq of the stored item `itemNumber`'s level.
int RuneReqOf(const std::string& itemNumber);
// The gold of an upgrade costing `runeReq` runes, in 64 bits: runeReq x 1000.
int64_t RuneGoldCost(int runeReq);

// `code` with `vector` added: fields 0 and 1 as they are, field 2 as an integer sum, fields 3 to
// 8 as float sums in the shortest float text. Missing or unreadable fields count as 0, so a
// damaged code comes back whole (nine fields).
std::string AddStatsToCode(std::string_view code, std::string_view vector);

// One rune upgrade of item `itemNumber` with `kind`, as the panel's "bb_upgrade" does it: checks
// now and pays RuneReq runes and RuneReq x 1000 gold, adds the vector, and raises the fire level
// for fire runes, in one transaction. Refused, with nothing changed, when the item is not in the
// inventory (a deleted one keeps its code) or the profile does not cover the cost.
Purchase UpgradeItemWithRune(const std::string& itemNumber, const RuneKind& kind);

// The scroll-only upgrade ("bb_upgradeScroll"): pays one scroll, adds kScrollOnlyVector, in one
// transaction. Refused without a scroll or without the item.
Purchase UpgradeItemWithScroll(const std::string& itemNumber);

}  // namespace sk::menu
