/*
 * Gives typed access to the keys of one current KeyValueStore, with the key table deciding what
 * each key may hold. A read looks up the key's row, lets Check compare the asked kind with it,
 * lets StoredKindOk compare what is really stored, and only then asks the store; a write is
 * counted, checked and passed on. The named accessors further down build their keys or convert
 * text and then take the same path. Until Use names a store, everything goes to a built-in one in
 * memory.
 */
#include "profile/player_profile.h"

#include <algorithm>

#include "platform/core/random.h"
#include "profile/number_text.h"
#include "profile/profile_keys.h"
#include "profile/warn_once.h"

namespace sk {
namespace {
// Not owned: the store given to Use must live until another call replaces it. Null selects
// BuiltIn, which keeps what was written to it earlier.
KeyValueStore* g_store = nullptr;
uint64_t g_changes = 0;

KeyValueStore& BuiltIn() {
    static KeyValueStore store;
    return store;
}

std::string Quote(std::string_view key) { return "'" + std::string(key) + "'"; }

// The table row for an access of kind `asked`; nullptr for an unknown key (allowed, with zero
// defaults) or a refused access (`allowed` false). Misuse is logged once per key.
const KeyRow* Check(std::string_view key, const KeyRow* row, ValueKind asked, bool write, bool& allowed) {
    allowed = true;
    // Null with `allowed` still true means an unknown key that may be used; null with `allowed`
    // false means a refusal. Callers must therefore test the flag, not the pointer.
    if (!row) {
        LogOnce(LogLevel::Error, key, "\x01unknown", "profile: " + Quote(key) +
                " is not a profile key (add it to profile/profile_keys.cpp); using it as " + KindName(asked));
        return nullptr;
    }
    // AlsoInt opens a key of another kind to int writes only; reading it as int is still refused.
    bool kindOk = row->kind == asked || (write && asked == ValueKind::Int && row->use == KeyUse::AlsoInt);
    if (!kindOk) {
        LogOnce(LogLevel::Error, key, write ? "\x01write-kind" : "\x01read-kind",
                "profile: " + Quote(key) + " is kept as " + KindName(row->kind) + " but was " +
                    (write ? "written as " : "read as ") + KindName(asked) + "; " +
                    (write ? "the write is refused" : "reading the default"));
        allowed = false;
        return nullptr;
    }
    if (!write && row->use == KeyUse::ExistenceOnly) {
        LogOnce(LogLevel::Error, key, "\x01existence", "profile: only the existence of " + Quote(key) +
                " means anything; read it with Has");
        allowed = false;
        return nullptr;
    }
    return row;
}

// True when the stored value has the row's kind (or none is stored); logs damaged data once.
bool StoredKindOk(std::string_view key, const KeyRow& row) {
    // The store would fall back to the default by itself on another kind; this check is what gets
    // the damage logged.
    auto stored = PlayerProfile::Store().KindOf(std::string(key));
    if (!stored || *stored == row.kind) return true;
    if (row.use == KeyUse::AlsoInt && *stored == ValueKind::Int) return false;  // expected, not damage
    LogOnce(LogLevel::Warning, key, "\x01stored-kind", "profile: " + Quote(key) + " holds a value of kind " +
            KindName(*stored) + " where " + KindName(row.kind) + " belongs; reading the default");
    return false;
}

int32_t ReadInt(std::string_view key, const KeyRow* row) {
    bool allowed = true;
    row = Check(key, row, ValueKind::Int, false, allowed);
    // A refused read gives 0 and not the row's default, since Check has already replaced the row
    // with nullptr.
    if (!allowed) return 0;
    int32_t absent = row ? row->absentInt : 0;
    if (row && !StoredKindOk(key, *row)) return absent;
    return PlayerProfile::Store().GetInt(std::string(key), absent);
}

// The row is a parameter so that SetOfferDay can supply one for names the table lacks.
bool WriteInt(std::string_view key, const KeyRow* row, int32_t value) {
    // Counted before the check, so a refused or failed write also moves Changes; a higher count
    // does not prove that a value differs.
    ++g_changes;
    bool allowed = true;
    Check(key, row, ValueKind::Int, true, allowed);
    // False has two meanings: the write was refused and nothing is stored, or the disk was not
    // reached and the value still holds for this run.
    return allowed && PlayerProfile::Store().SetInt(std::string(key), value);
}
}  // namespace

void PlayerProfile::Use(KeyValueStore* store) {
    g_store = store;
    // A switch of store counts as a change, as any value read earlier may now be different.
    ++g_changes;
    ForgetLoggedOnce();  // another profile: its damage deserves its own lines
}

KeyValueStore& PlayerProfile::Store() { return g_store ? *g_store : BuiltIn(); }

int32_t PlayerProfile::GetInt(std::string_view key) { return ReadInt(key, FindKeyRow(key)); }

int32_t PlayerProfile::GetIntInRange(std::string_view key, int32_t lo, int32_t hi) {
    // The limits also apply to the default of an absent key. With 0..3 a stored 7 is used as 3,
    // but the key itself is not rewritten. `lo` must not exceed `hi`, as std::clamp requires.
    const int32_t stored = GetInt(key);
    const int32_t used = std::clamp(stored, lo, hi);
    if (used != stored)
        LogOnce(LogLevel::Warning, key, std::to_string(stored),
                "profile: " + Quote(key) + " holds " + std::to_string(stored) + ", outside " + std::to_string(lo) +
                    ".." + std::to_string(hi) + "; " + std::to_string(used) + " is used");
    return used;
}

float PlayerProfile::GetFloat(std::string_view key) {
    bool allowed = true;
    const KeyRow* row = Check(key, FindKeyRow(key), ValueKind::Float, false, allowed);
    if (!allowed) return 0;
    float absent = row ? row->absentFloat : 0;
    if (row && !StoredKindOk(key, *row)) return absent;
    return Store().GetFloat(std::string(key), absent);
}

std::string PlayerProfile::GetString(std::string_view key) {
    bool allowed = true;
    const KeyRow* row = Check(key, FindKeyRow(key), ValueKind::String, false, allowed);
    if (!allowed || (row && !StoredKindOk(key, *row))) return "";
    return Store().GetString(std::string(key));
}

bool PlayerProfile::SetInt(std::string_view key, int32_t value) { return WriteInt(key, FindKeyRow(key), value); }

bool PlayerProfile::SetFloat(std::string_view key, float value) {
    ++g_changes;
    bool allowed = true;
    Check(key, FindKeyRow(key), ValueKind::Float, true, allowed);
    return allowed && Store().SetFloat(std::string(key), value);
}

bool PlayerProfile::SetString(std::string_view key, std::string_view value) {
    ++g_changes;
    bool allowed = true;
    Check(key, FindKeyRow(key), ValueKind::String, true, allowed);
    return allowed && Store().SetString(std::string(key), std::string(value));
}

// Goes past the table: a value of the wrong kind still counts as present, so the first start's
// "when absent" writes leave it alone.
bool PlayerProfile::Has(std::string_view key) { return Store().HasKey(std::string(key)); }

uint64_t PlayerProfile::Changes() { return g_changes; }

bool PlayerProfile::DamagedThisRun() { return Store().damagedThisRun(); }
const std::string& PlayerProfile::Notice() { return Store().notice(); }

int32_t PlayerProfile::GetIntText(std::string_view key) {
    const KeyRow* row = FindKeyRow(key);
    if (!row || row->use != KeyUse::IntText) {
        LogOnce(LogLevel::Error, key, "\x01int-text", "profile: " + Quote(key) + " does not hold a number as text");
        return 0;
    }
    std::string text = GetString(key);
    // An absent key, an empty text and a value of the wrong kind all arrive here as "" and read 0
    // without a further line.
    if (text.empty()) return 0;
    if (auto n = ParseInt32(text)) return *n;
    LogOnce(LogLevel::Warning, key, text, "profile: " + Quote(key) + " holds " + QuoteForLog(text) +
            ", not a 32-bit integer; reading 0");
    return 0;
}

bool PlayerProfile::SetIntText(std::string_view key, int32_t value) {
    const KeyRow* row = FindKeyRow(key);
    // Refused before SetString is reached, so unlike a refusal in SetInt this one does not move
    // Changes.
    if (!row || row->use != KeyUse::IntText) {
        LogOnce(LogLevel::Error, key, "\x01int-text", "profile: " + Quote(key) + " does not hold a number as text");
        return false;
    }
    return SetString(key, std::to_string(value));
}

std::string PlayerProfile::ItemCodeText(std::string_view itemNumber) {
    // The item number is itself the key of its code. Without this test a damaged "weapon" holding
    // "gold" would look up the currency's key.
    if (!IsItemNumber(itemNumber)) return "";  // "" (nothing equipped) or junk names no item
    return GetString(itemNumber);
}

int32_t PlayerProfile::FireLevel(std::string_view itemNumber) {
    if (!IsItemNumber(itemNumber)) return 0;
    return GetInt(FireLevelKey(itemNumber));
}
bool PlayerProfile::SetFireLevel(std::string_view itemNumber, int32_t level) {
    return SetInt(FireLevelKey(itemNumber), level);
}

// Exactly 1 means owned; any other number reads as not owned.
bool PlayerProfile::SkinOwned(int skin) { return GetInt(SkinOwnedKey(skin)) == 1; }
bool PlayerProfile::SetSkinOwned(int skin) { return SetInt(SkinOwnedKey(skin), 1); }

int32_t PlayerProfile::Achievement(int n) { return GetInt(AchievementKey(n)); }
bool PlayerProfile::SetAchievement(int n, int32_t state) { return SetInt(AchievementKey(n), state); }

int32_t PlayerProfile::WeaponShopSlot(int slot) { return GetInt(WeaponShopKey(slot)); }
bool PlayerProfile::SetWeaponShopSlot(int slot, int32_t templateNumber) {
    return SetInt(WeaponShopKey(slot), templateNumber);
}

// Offer keys are scene data: any name the table does not know is one.
int32_t PlayerProfile::OfferDay(std::string_view offerKey) {
    const KeyRow* row = FindKeyRow(offerKey);
    return ReadInt(offerKey, row ? row : &OfferRow());
}
bool PlayerProfile::SetOfferDay(std::string_view offerKey, int32_t day) {
    const KeyRow* row = FindKeyRow(offerKey);
    return WriteInt(offerKey, row ? row : &OfferRow(), day);
}

int32_t PlayerProfile::StoryLevel() { return GetIntText("StoryLevel"); }

std::string PlayerProfile::StorySceneName(int randomFrom, int randomToExcluded) {
    const int32_t level = StoryLevel();
    // Levels up to 17 name their own scene; beyond that each call draws anew, so a caller needing
    // the same scene twice must keep the result. Level 18 with 5 and 10 gives "5" to "9".
    if (level > 17) return std::to_string(Random::Global().Range(randomFrom, randomToExcluded));
    // Level 0, which an absent or unreadable "StoryLevel" gives, and negative levels lead to scene
    // "1".
    return std::to_string(std::max(level, 1));
}

bool PlayerProfile::IsEquipped(std::string_view itemNumber) {
    // With nothing equipped "weapon" reads "", so without the first test an empty number would
    // count as equipped. The comparison is by text: "07" is not "7".
    return !itemNumber.empty() && GetString("weapon") == itemNumber;
}

}  // namespace sk
