/*
 * Checks prices against the profile, takes them and reports refusals. Shortfall only reads and
 * Take only writes, so callers run them in that order inside one PurchaseWrites scope.
 */
#include "menu/economy/purchase.h"

#include <algorithm>

#include "menu/menu_objects.h"
#include "menu/refusal_notice.h"
#include "profile/currency.h"
#include "profile/player_profile.h"

namespace sk::menu {
namespace {
// The range 0..INT32_MAX keeps the negations in Take from overflowing; an amount of -5 takes 0.
int32_t Amount(const Price& p) { return static_cast<int32_t>(std::clamp<int64_t>(p.amount, 0, INT32_MAX)); }
bool IsCurrency(const Price& p) { return std::string_view(p.key) == "gold" || std::string_view(p.key) == "gem"; }
}  // namespace

std::string Shortfall(const std::vector<Price>& prices) {
    for (const Price& p : prices)
        if (int64_t{PlayerProfile::GetInt(p.key)} < std::max<int64_t>(p.amount, 0)) return NotEnough(p.what);
    return "";
}

void Take(const std::vector<Price>& prices) {
    // Gold and gems are assigned, not summed, so a price list should name each at most once.
    int32_t gold = 0, gem = 0;
    for (const Price& p : prices) {
        if (!IsCurrency(p)) AddToIntKey(p.key, -Amount(p));
        else if (std::string_view(p.key) == "gold") gold = Amount(p);
        else gem = Amount(p);
    }
    if (gold != 0 || gem != 0) SetGoldGem(-gold, -gem);
}

PurchaseWrites::PurchaseWrites() : tx_(PlayerProfile::Store()) {}

bool ShowIfRefused(const Purchase& p) {
    if (!p) ShowRefusal(p.refusal);
    return static_cast<bool>(p);
}

}  // namespace sk::menu
