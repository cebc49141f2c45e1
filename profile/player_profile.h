// The player profile as game code sees it: the current key-value store, read and written key by
// key at the moment a value is needed. Every key's kind and absent value come from the table in
// profile_keys.h, so no caller repeats them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/key_value_store.h"

namespace sk {

class PlayerProfile {
public:
    // Makes `store` the profile (the app at start, tests with an in-memory store); the store must
    // outlive its use. nullptr returns to the built-in in-memory store used when none is set.
    static void Use(KeyValueStore* store);
    static KeyValueStore& Store();

    // Typed access by key. Absent keys read the table's value ("skin" 1, others 0, 0.0, "").
    // Asking with another kind than the table's, or for a key the table lacks, is a programming
    // error: it is logged once and the read gives the asked kind's zero, the write is refused
    // (unknown keys are still written). A stored value of the wrong kind reads the table's
    // absent value and is logged once. Reads never write. Writes return false when the value did
    // not reach the disk (it is still kept for this run).
    static int32_t GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static std::string GetString(std::string_view key);
    static bool SetInt(std::string_view key, int32_t value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool Has(std::string_view key);  // the only read of existence-only keys ("lntf")
    // An int key used as a level, a count or an index: a stored value outside lo..hi (damage or
    // an edited file) reads as the nearer end, logged once per key and value. Nothing is written.
    static int32_t GetIntInRange(std::string_view key, int32_t lo, int32_t hi);

    // How many times the profile was written this run (every Set above and below, and a change
    // of store), for screens that draw from it: see ProfileWatch.
    static uint64_t Changes();

    // For a notice on screen: was a damaged profile file set aside this run (at start or when a
    // later write found it damaged), and the one line to show the player about the profile
    // (damage, or progress that is not being saved); "" when all is well.
    static bool DamagedThisRun();
    static const std::string& Notice();

    // Integers kept as decimal text ("StoryLevel", "weapon"): unparsable text reads 0 and is
    // logged once per key and value.
    static int32_t GetIntText(std::string_view key);
    static bool SetIntText(std::string_view key, int32_t value);

    // The patterned keys.
    static std::string ItemCodeText(std::string_view itemNumber);  // the stored code, "" when absent
    static int32_t FireLevel(std::string_view itemNumber);         // "f" + item, 0 when absent
    static bool SetFireLevel(std::string_view itemNumber, int32_t level);
    static bool SkinOwned(int skin);                               // "s" + skin is 1
    static bool SetSkinOwned(int skin);
    static int32_t Achievement(int n);                             // "ach" + n: 0 locked, 1 claimable, 2 claimed
    static bool SetAchievement(int n, int32_t state);
    static int32_t WeaponShopSlot(int slot);                       // template offered by "weaponShop" + slot
    static bool SetWeaponShopSlot(int slot, int32_t templateNumber);
    static int32_t OfferDay(std::string_view offerKey);            // day an offer was last taken, 0 when never
    static bool SetOfferDay(std::string_view offerKey, int32_t day);

    // Derived reads.
    static int32_t StoryLevel();                          // "StoryLevel" as a number, 0 when unparsable
    // The story scene to load: the level's number up to 17, beyond it a number drawn anew from
    // randomFrom..randomTo-1 by the global generator; a damaged level below 1 loads "1".
    static std::string StorySceneName(int randomFrom, int randomToExcluded);
    static bool IsEquipped(std::string_view itemNumber);  // equals "weapon" as text
};

// A screen's memory of the profile it last drew: Moved() is true on its first call and then once
// after each write anywhere (a chest paying gems, a battle's payout, another page's purchase),
// so a page that shows prices re-gates its buttons in its Update without a subscription.
class ProfileWatch {
public:
    bool Moved() {
        const uint64_t now = PlayerProfile::Changes();
        if (now == seen_) return false;
        seen_ = now;
        return true;
    }

private:
    uint64_t seen_ = UINT64_MAX;
};

}  // namespace sk
