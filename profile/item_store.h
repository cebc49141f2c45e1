// The weapon inventory as stored keys: "items", "lastItem", "weapon", the item codes and their
// "f" keys. Every operation reads the keys at the moment it runs, so writers in other places
// (chests, the battle's equip button) never make an item number come out twice. Game code calls
// the operations in profile/weapon_inventory.h; their key steps live here so that the first-start
// initialisation, below the menu, issues item 1 the same way.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "profile/item_code.h"

namespace sk {

enum class EquipRule { Never, WhenNoneEquipped };

struct IssuedItem {
    std::string number;     // the new item's number, "" when none could be issued
    bool equipped = false;  // "weapon" now names it
    explicit operator bool() const { return !number.empty(); }
};

// Issues the next item number with `code` stored unchanged under it: "lastItem" + 1, appended to
// "items" (";" only between elements), then key N, "items", "lastItem" are stored in that order.
// A number whose keys already exist (a damaged "lastItem") is skipped, with a log line; past the
// 32-bit range nothing is issued.
IssuedItem IssueStoredItem(std::string_view code, EquipRule rule);

// Removes every element equal to `itemNumber` from "items", keeping the order and separators of
// the rest; the code and "f" keys stay, and the number is never issued again. The equipped item
// is not removed (false, logged): the game always has its weapon listed.
bool RemoveStoredItem(std::string_view itemNumber);

// Stores "weapon" = `itemNumber` when it is a listed item; otherwise false and a log line.
bool EquipStoredItem(std::string_view itemNumber);

// The item numbers of "items" in order; elements that are not item numbers are skipped and
// logged once.
std::vector<std::string> ListedItems();

// The code of item `itemNumber`, repaired as ParseItemCode does; a missing code reads as
// template 0 with no bonuses. Repairs are logged once per item and code; nothing is written.
ItemCode ReadItemCode(std::string_view itemNumber, int catalogueSize);

// The equipped weapon as the battle builds it.
struct EquippedItem {
    std::string number;     // "weapon" as stored
    ItemCode code;          // template 0 with no bonuses when "weapon" names no stored code
    int32_t fireLevel = 0;  // "f" + number
};
EquippedItem ReadEquippedItem(int catalogueSize);

}  // namespace sk
