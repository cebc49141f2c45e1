/*
 * Holds the fixed table that gives each known profile key its kind and absent value, and finds the
 * row a key belongs to. A lookup walks the table once, comparing whole names, testing for bare
 * item numbers, and splitting patterned keys into prefix and number. The builders at the end make
 * those patterned keys from a number or item text.
 */
#include "profile/profile_keys.h"

#include <array>

#include "profile/number_text.h"

namespace sk {
namespace {
using K = ValueKind;

constexpr KeyRow I(std::string_view n) { return {n, KeyShape::Exact, K::Int}; }
constexpr KeyRow F(std::string_view n) { return {n, KeyShape::Exact, K::Float}; }
// KeyRow is filled by position, so the two zeros stand for absentInt and absentFloat; a field
// added or moved in the struct shifts these values.
constexpr KeyRow S(std::string_view n, KeyUse use = KeyUse::Plain) { return {n, KeyShape::Exact, K::String, 0, 0, use}; }
constexpr KeyRow Numbered(std::string_view prefix, int32_t first, int32_t last) {
    return {prefix, KeyShape::Prefixed, K::Int, 0, 0, KeyUse::Plain, first, last};
}
constexpr int32_t kAnyNumber = INT32_MAX;

// Names compare case-sensitively, so "NoAds" and "noads" are separate rows. The array has static
// storage, which keeps the pointers and spans handed out valid for the whole run.
constexpr auto kKeys = std::to_array<KeyRow>({
    // Currencies and materials.
    I("gold"), I("gem"),
    I("wood"), I("iron"), I("rock"), I("powder"), I("lava"), I("diamond"),
    I("fireRune"), I("starRune"), I("sunRune"), I("lightningRune"), I("waterRune"),
    I("scrollUpgrade"),
    // Progression and results.
    S("StoryLevel", KeyUse::IntText),
    I("wins"), I("lose"), I("rank"), I("winCoef"), I("SurvDeath"), I("showOnline"), I("Gameplay"),
    I("charLevel"),
    I("maxHp"), I("stunLess"), I("lifeSteal"), I("speed"), I("backDamage"), I("chanceRevive"), I("regenHp"),
    I("critDamage"),
    // Weapon inventory.
    S("items"), I("lastItem"), S("weapon", KeyUse::IntText),
    {"", KeyShape::ItemNumber, K::String},
    Numbered("f", 1, kAnyNumber),
    // Skins.
    I("curSkin"),
    Numbered("s", 0, kAnyNumber),
    // Rewards, shop and timers.
    I("dailyRew5"), I("dayNum2"), I("weekDay4"),
    S("spine", KeyUse::AlsoInt),
    I("weaponChange"),
    Numbered("weaponShop", 1, 4),
    I("DoWeapRew"), I("HaveNewWeap"),
    Numbered("ach", 1, 12),
    // Menu state.
    I("firstStart"), S("Name"), S("MultiplayerMode"), I("gameModes"), I("instag"),
    // The duel and the shell.
    {"skin", KeyShape::Exact, K::Int, 1},
    F("HighScore"), I("hasRated"), I("duelControls"), I("AdsStop"), I("NoAds"), I("Pop"), I("PolicyPanel"), I("SplashFirst"),
    {"lntf", KeyShape::Exact, K::Int, 0, 0, KeyUse::ExistenceOnly},
    // Kept for record; written, never read for behaviour.
    I("noads"), I("RateIts"), I("RateTimer"), I("bigTimer"), I("lastWin"), I("continue"), I("numLvlPlayer"),
    I("coins"),
});

// Kept out of kKeys because an offer's key has no pattern to match.
constexpr KeyRow kOffer{"", KeyShape::Offer, K::Int};

// "f3" → 3 when `key` is `prefix` followed by a plain decimal number (no sign, no leading zero).
bool NumberAfter(std::string_view key, std::string_view prefix, int32_t& n) {
    // A bare prefix such as "f" has no number and is refused here.
    if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return false;
    std::string_view rest = key.substr(prefix.size());
    // Zero is accepted here and left to the row's range: "s0" fits skins, which start at 0, while
    // "f0" falls below 1 and finds no row.
    if (rest == "0") {
        n = 0;
        return true;
    }
    if (!IsItemNumber(rest)) return false;
    // The dereference relies on IsItemNumber accepting only text that ParseInt32 can read.
    n = *ParseInt32(rest);
    return true;
}
}  // namespace

std::span<const KeyRow> ProfileKeys() { return kKeys; }

// Exact and item-number matches return at once. A prefixed match is only remembered, so an exact
// row further down still wins. "weaponShop5" is outside 1..4 and gives nullptr.
const KeyRow* FindKeyRow(std::string_view key) {
    const KeyRow* prefixed = nullptr;
    for (const KeyRow& k : kKeys) {
        switch (k.shape) {
            case KeyShape::Exact:
                if (k.name == key) return &k;
                break;
            case KeyShape::ItemNumber:
                if (IsItemNumber(key)) return &k;
                break;
            case KeyShape::Prefixed: {
                int32_t n = 0;
                // The longest matching prefix wins; no two rows share one today.
                if (NumberAfter(key, k.name, n) && n >= k.first && n <= k.last &&
                    (!prefixed || prefixed->name.size() < k.name.size()))
                    prefixed = &k;
                break;
            }
            case KeyShape::Offer: break;
        }
    }
    return prefixed;
}

const KeyRow& OfferRow() { return kOffer; }

// Exported profiles store these words as "kind" and the import compares against them, so changing
// one makes existing exports unreadable.
const char* KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        default: return "string";
    }
}

// The builders check no range: AchievementKey(13) gives "ach13", which FindKeyRow does not know.
std::string FireLevelKey(std::string_view itemNumber) { return "f" + std::string(itemNumber); }
std::string SkinOwnedKey(int skin) { return "s" + std::to_string(skin); }
std::string AchievementKey(int n) { return "ach" + std::to_string(n); }
std::string WeaponShopKey(int slot) { return "weaponShop" + std::to_string(slot); }

}  // namespace sk
