// Every key of the player profile with its kind and the value read when it is absent. Stored
// profiles must stay readable, so a name, kind or encoding here never changes once released.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/storage/key_value_store.h"

namespace sk {

// How a table row names its keys.
enum class KeyShape {
    Exact,        // the name itself: "gold"
    ItemNumber,   // an item number in decimal: "1", "17" (the item code)
    Prefixed,     // `name` followed by a number from `first` to `last`: "f3", "s0", "ach12"
    Offer,        // any key a shop offer names in the scene data (fallback for OfferDay)
};

// What else a row allows besides plain reads and writes of its kind.
enum class KeyUse {
    Plain,
    IntText,        // a string holding decimal text of a 32-bit integer ("StoryLevel", "weapon")
    ExistenceOnly,  // only whether it exists matters ("lntf")
    AlsoInt,        // a string key that one writer stores as an int ("spine": the menu's free spin)
};

struct KeyRow {
    std::string_view name;       // the key, or its prefix for Prefixed rows
    KeyShape shape = KeyShape::Exact;
    ValueKind kind = ValueKind::Int;
    int32_t absentInt = 0;       // read when an int key is absent
    float absentFloat = 0;       // read when a float key is absent (strings read "")
    KeyUse use = KeyUse::Plain;
    int32_t first = 0, last = 0; // number range of Prefixed rows
};

// The whole table, in the order of the profile's documentation.
std::span<const KeyRow> ProfileKeys();

// The row that `key` belongs to, or nullptr for a key the profile does not know. Offer keys
// are not recognised here: only OfferRow names them.
const KeyRow* FindKeyRow(std::string_view key);

// The row of the per-offer keys (int, absent 0).
const KeyRow& OfferRow();

const char* KindName(ValueKind kind);  // "int", "float", "string"

// Names of the patterned keys.
std::string FireLevelKey(std::string_view itemNumber);  // "f" + item number
std::string SkinOwnedKey(int skin);                     // "s" + skin index
std::string AchievementKey(int n);                      // "ach1" .. "ach12"
std::string WeaponShopKey(int slot);                    // "weaponShop1" .. "weaponShop4"

}  // namespace sk
