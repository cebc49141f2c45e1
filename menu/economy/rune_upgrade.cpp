/*
 * Pays for weapon upgrades with runes, scrolls and gold, and writes the result into the weapon's
 * item code, a text of fields split by semicolons. Both upgrade functions follow one order inside
 * a PurchaseWrites scope: find the code of a weapon still listed, check the prices, take them,
 * then store the code with the bonus vector added.
 */
#include "menu/economy/rune_upgrade.h"

#include <algorithm>
#include <vector>

#include "menu/economy/menu_controls.h"
#include "profile/item_code.h"
#include "profile/item_store.h"
#include "profile/number_text.h"
#include "profile/currency.h"
#include "profile/player_profile.h"
#include "profile/profile_keys.h"

namespace sk::menu {
namespace {
// Field 2 of a vector is the level. Each kind here adds 1 to it, so from level 1 on every such
// upgrade makes the next one two runes dearer.
constexpr RuneKind kKinds[] = {
    {"rune_fire", "fireRune", "0;0;1;0;0;0;0;0;0", "fire runes"},
    {"rune_star", "starRune", "0;0;1;0;2;0;0;0;0", "star runes"},
    {"rune_lightning", "lightningRune", "0;0;1;0;0;15;0;0;0", "lightning runes"},
    {"rune_sun", "sunRune", "0;0;1;0;0;0;2;0;0", "sun runes"},
    {"rune_water", "waterRune", "0;0;1;0;0;0;0;-5;1", "water runes"},
    {"scroll_upgrade", "scrollUpgrade", "0;0;1;5;1;0;0;0;0", "scrolls"},
};

std::vector<std::string> Fields(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t semi = text.find(';', start);
        // Without a further semicolon the rest of the text is the last field, so even an empty
        // text gives one field. The resize below also drops fields beyond the ninth.
        out.emplace_back(text.substr(start, semi == std::string_view::npos ? semi : semi - start));
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
    out.resize(kItemCodeFields);  // a short code gains empty fields, read as 0
    return out;
}
}  // namespace

std::span<const RuneKind> RuneKinds() { return kKinds; }

const RuneKind* RuneKindOf(std::string_view button) {
    for (const RuneKind& k : kKinds)
        if (button == k.button) return &k;
    return nullptr;
}

// Doubling in 64 bits keeps a huge level from wrapping: level 0 costs 2, level 5 costs 10, and
// level 2000000000 is capped at INT32_MAX.
int RuneReq(int level) { return static_cast<int>(std::min<int64_t>(2 * int64_t{level < 2 ? 1 : level}, INT32_MAX)); }

int RuneReqOf(const std::string& itemNumber) {
    return RuneReq(ParseItemCode(PlayerProfile::ItemCodeText(itemNumber), INT32_MAX).level);
}

int64_t RuneGoldCost(int runeReq) { return int64_t{runeReq} * kGoldPerRune; }

// The vector's own fields 0 and 1 are ignored. For example "7;crafted;3;10" plus
// "0;0;1;5;1;0;0;0;0" gives "7;crafted;4;15;1;0;0;0;0".
std::string AddStatsToCode(std::string_view code, std::string_view vector) {
    std::vector<std::string> item = Fields(code), add = Fields(vector);
    if (item[0].empty()) item[0] = "0";
    if (item[1].empty()) item[1] = "0";
    const int64_t level = int64_t{ParseInt32(item[2]).value_or(0)} + ParseInt32(add[2]).value_or(0);
    item[2] = std::to_string(std::clamp<int64_t>(level, INT32_MIN, INT32_MAX));
    for (int i = 3; i < kItemCodeFields; ++i)
        item[i] = FloatText(ParseFloat32(item[i]).value_or(0) + ParseFloat32(add[i]).value_or(0));
    std::string out = item[0];
    for (int i = 1; i < kItemCodeFields; ++i) out += ";" + item[i];
    return out;
}

namespace {
// The code of a weapon the player still has; "" for a deleted one (its keys stay behind).
std::string OwnedCode(const std::string& itemNumber) {
    const std::vector<std::string> items = ListedItems();
    if (std::find(items.begin(), items.end(), itemNumber) == items.end()) return "";
    return PlayerProfile::ItemCodeText(itemNumber);
}
}  // namespace

Purchase UpgradeItemWithRune(const std::string& itemNumber, const RuneKind& kind) {
    PurchaseWrites writes;
    const std::string code = OwnedCode(itemNumber);
    if (code.empty()) return {"This weapon is gone", ""};
    // Read before the code is rewritten, so runes and gold are both priced at the old level: level
    // 4 costs 8 runes and 8000 gold.
    const int req = RuneReqOf(itemNumber);
    const std::vector<Price> prices{{kind.key, req, kind.what}, {"gold", RuneGoldCost(req), "gold"}};
    if (std::string why = Shortfall(prices); !why.empty()) return {why, ""};
    Take(prices);
    PlayerProfile::SetString(itemNumber, AddStatsToCode(code, kind.vector));
    // The string_view compares the characters; two const char* would compare addresses. The fire
    // vector itself adds only a level, and the fire count is kept under its own key.
    if (std::string_view(kind.key) == "fireRune") AddToIntKey(FireLevelKey(itemNumber), 1);
    return {};
}

// Costs one scroll at any level and no gold. Its vector has 0 in the level field, so the price of
// the next rune upgrade stays the same.
Purchase UpgradeItemWithScroll(const std::string& itemNumber) {
    PurchaseWrites writes;
    const std::string code = OwnedCode(itemNumber);
    if (code.empty()) return {"This weapon is gone", ""};
    const std::vector<Price> prices{{"scrollUpgrade", 1, "scrolls"}};
    if (std::string why = Shortfall(prices); !why.empty()) return {why, ""};
    Take(prices);
    PlayerProfile::SetString(itemNumber, AddStatsToCode(code, kScrollOnlyVector));
    return {};
}

}  // namespace sk::menu
