/*
 * Keeps the weapon inventory by rewriting a few profile strings: a ";" list of item numbers, the
 * last number issued, the equipped number and one code per item. Operations load what they need
 * through PlayerProfile, and nothing is cached between calls. Issuing stores the code before the
 * list names it, removal edits the list alone, and equipping accepts only a number on the list.
 * The readers repair damaged text in memory and leave the stored keys as they were.
 */
#include "profile/item_store.h"

#include <algorithm>

#include "profile/number_text.h"
#include "profile/player_profile.h"
#include "profile/profile_keys.h"
#include "profile/warn_once.h"

namespace sk {
namespace {
bool Listed(const std::string& items, std::string_view number) {
    // Whole elements are compared, so "1" is not found in "12;31" as a plain substring search
    // would.
    std::vector<std::string> all = SplitItemList(items);
    return std::find(all.begin(), all.end(), number) != all.end();
}

// Removal leaves an item's code and fire level behind, so the list alone cannot show that a number
// was used. Reissuing such a number would give the new item the old fire level.
bool Taken(const std::string& items, const std::string& number) {
    return PlayerProfile::Has(number) || PlayerProfile::Has(FireLevelKey(number)) || Listed(items, number);
}
}  // namespace

IssuedItem IssueStoredItem(std::string_view code, EquipRule rule) {
    std::string items = PlayerProfile::GetString("items");
    const int32_t last = PlayerProfile::GetInt("lastItem");
    // The sum is done in 64 bits because "lastItem" may be INT32_MAX. A damaged -5 gives max(-4,
    // 1) = 1.
    int64_t n = std::max<int64_t>(int64_t{last} + 1, 1);
    while (n <= INT32_MAX && Taken(items, std::to_string(n))) ++n;
    if (n > INT32_MAX) {
        log::Error("inventory: no item number is left after \"lastItem\" ", last, "; nothing was issued");
        return {};
    }
    if (n != int64_t{last} + 1)
        log::Warn("inventory: \"lastItem\" is ", last, " but the numbers up to ", n - 1,
                  " are in use; issuing item ", n);
    IssuedItem issued;
    issued.number = std::to_string(n);
    items += items.empty() ? issued.number : ";" + issued.number;
    // If the run stops after this write, the code is merely unlisted and Taken skips its number
    // next time. Listing first could leave an item with no code.
    PlayerProfile::SetString(issued.number, code);
    PlayerProfile::SetString("items", items);
    PlayerProfile::SetInt("lastItem", static_cast<int32_t>(n));
    if (rule == EquipRule::WhenNoneEquipped && PlayerProfile::GetString("weapon").empty()) {
        PlayerProfile::SetString("weapon", issued.number);
        issued.equipped = true;
    }
    return issued;
}

bool RemoveStoredItem(std::string_view itemNumber) {
    if (itemNumber.empty()) return false;
    if (PlayerProfile::IsEquipped(itemNumber)) {
        log::Warn("inventory: item ", itemNumber, " is equipped and stays in the inventory");
        return false;
    }
    const std::string items = PlayerProfile::GetString("items");
    std::string kept;
    bool removed = false, firstKept = true;
    size_t start = 0;
    // Split by hand, because SplitItemList would drop empty elements: removing 3 from "1;;2;3"
    // must leave "1;;2".
    for (;;) {
        size_t semi = items.find(';', start);
        std::string_view e = std::string_view(items).substr(start, semi == std::string::npos ? semi : semi - start);
        if (e == itemNumber) {
            removed = true;
        } else {
            // Testing kept.empty() instead would lose a leading ";" after an empty first element.
            if (!firstKept) kept += ';';
            kept += e;
            firstKept = false;
        }
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    if (!removed) return false;
    PlayerProfile::SetString("items", kept);
    return true;
}

bool EquipStoredItem(std::string_view itemNumber) {
    if (!IsItemNumber(itemNumber) || !Listed(PlayerProfile::GetString("items"), itemNumber)) {
        log::Warn("inventory: ", QuoteForLog(itemNumber), " is not a listed item; the equipped weapon stays");
        return false;
    }
    return PlayerProfile::SetString("weapon", itemNumber);
}

std::vector<std::string> ListedItems() {
    const std::string items = PlayerProfile::GetString("items");
    std::vector<std::string> all = SplitItemList(items);
    auto junk = std::remove_if(all.begin(), all.end(), [](const std::string& e) { return !IsItemNumber(e); });
    // The count runs from `junk` to the end, so this must come before the erase.
    if (junk != all.end())
        LogOnce(LogLevel::Warning, "items", items, "profile: \"items\" " + QuoteForLog(items) + " holds " +
                std::to_string(all.end() - junk) + " element(s) that are not item numbers; they are skipped");
    all.erase(junk, all.end());
    return all;
}

ItemCode ReadItemCode(std::string_view itemNumber, int catalogueSize) {
    const std::string text = PlayerProfile::ItemCodeText(itemNumber);
    std::string problem;
    ItemCode code = ParseItemCode(text, catalogueSize, &problem);
    if (!problem.empty())
        LogOnce(LogLevel::Warning, "item " + std::string(itemNumber), text,
                "profile: item " + QuoteForLog(itemNumber) +
                    (text.empty() ? " has no code; it reads as template 0 with no bonuses"
                                  : " code " + QuoteForLog(text) + ": " + problem));
    return code;
}

EquippedItem ReadEquippedItem(int catalogueSize) {
    EquippedItem e;
    e.number = PlayerProfile::GetString("weapon");
    e.code = ReadItemCode(e.number, catalogueSize);
    e.fireLevel = PlayerProfile::FireLevel(e.number);
    return e;
}

}  // namespace sk
