/*
 * Upgrades a stored item by adding a vector of bonuses to its semicolon-separated code. The
 * upgrade functions read the code, check the cost, pay, and write back what AddStatsToCode
 * returns. Since every check precedes the first write, a refusal leaves the profile unchanged.
 */
#include "menu/economy/rune_upgrade.h"

#include <vector>

#include "menu/economy/menu_controls.h"
#include "profile/item_code.h"
#include "profile/number_text.h"
#include "profile/player_profile.h"

namespace sk::menu {
namespace {
// Each vector needs nine fields in the order of the item code. The first two are ignored when
// adding, and the third raises the level by one.
constexpr RuneKind kKinds[] = {
    {"rune_fire", "fireRune", "0;0;1;0;0;0;0;0;0"},
    {"rune_star", "starRune", "0;0;1;0;2;0;0;0;0"},
    {"rune_lightning", "lightningRune", "0;0;1;0;0;15;0;0;0"},
    {"rune_sun", "sunRune", "0;0;1;0;0;0;2;0;0"},
    {"rune_water", "waterRune", "0;0;1;0;0;0;0;-5;1"},
    {"scroll_upgrade", "scrollUpgrade", "0;0;1;5;1;0;0;0;0"},
};

std::vector<std::string> Fields(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t semi = text.find(';', start);
        // Empty fields are kept, so "7;;3" gives "7", "" and "3" and later values stay in their
        // positions. At the last field the length is npos, which takes the rest of the text.
        out.emplace_back(text.substr(start, semi == std::string_view::npos ? semi : semi - start));
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
    // The same call drops anything beyond the ninth field.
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

// Levels 0 and 1 both cost 2, and level 3 costs 6.
int RuneReq(int level) { return 2 * (level < 2 ? 1 : level); }

std::string AddStatsToCode(std::string_view code, std::string_view vector) {
    std::vector<std::string> item = Fields(code), add = Fields(vector);
    if (item[0].empty()) item[0] = "0";
    if (item[1].empty()) item[1] = "0";
    // The level is summed as an integer, apart from the float fields. Adding the star vector to
    // "7;crafted;3;-5;4;10;0;0;0" gives "7;crafted;4;-5;6;10;0;0;0".
    item[2] = std::to_string(ParseInt32(item[2]).value_or(0) + ParseInt32(add[2]).value_or(0));
    for (int i = 3; i < kItemCodeFields; ++i)
        item[i] = FloatText(ParseFloat32(item[i]).value_or(0) + ParseFloat32(add[i]).value_or(0));
    std::string out = item[0];
    for (int i = 1; i < kItemCodeFields; ++i) out += ";" + item[i];
    return out;
}

bool UpgradeItemWithRune(const std::string& itemNumber, const RuneKind& kind) {
    const std::string code = PlayerProfile::ItemCodeText(itemNumber);
    if (code.empty()) return false;
    // The price follows the level before the upgrade: an item at level 3 costs 6 runes and 6000
    // gold, and the next upgrade, at level 4, costs 8 and 8000.
    const int req = RuneReq(ParseItemCode(code, INT32_MAX).level);
    if (PlayerProfile::GetInt(kind.key) < req || PlayerProfile::GetInt("gold") < req * kGoldPerRune) return false;
    SetGoldGem(-req * kGoldPerRune, 0);
    PlayerProfile::SetInt(kind.key, PlayerProfile::GetInt(kind.key) - req);
    PlayerProfile::SetString(itemNumber, AddStatsToCode(code, kind.vector));
    // Wrapping the key in a string_view compares the text; comparing the bare pointers would
    // compare addresses.
    if (std::string_view(kind.key) == "fireRune")
        PlayerProfile::SetFireLevel(itemNumber, PlayerProfile::FireLevel(itemNumber) + 1);
    return true;
}

bool UpgradeItemWithScroll(const std::string& itemNumber) {
    const std::string code = PlayerProfile::ItemCodeText(itemNumber);
    if (code.empty() || PlayerProfile::GetInt("scrollUpgrade") < 1) return false;
    PlayerProfile::SetInt("scrollUpgrade", PlayerProfile::GetInt("scrollUpgrade") - 1);
    // This vector has 0 in the level field, so the scroll-only upgrade does not make later rune
    // upgrades dearer.
    PlayerProfile::SetString(itemNumber, AddStatsToCode(code, kScrollOnlyVector));
    return true;
}

}  // namespace sk::menu
