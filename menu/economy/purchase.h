// What every purchase of the economy pages shares: its prices are checked against the profile at
// the moment they are spent (a button's colour may be older than the balance), and its writes,
// prices and goods together, are one StoreTransaction, so a kill leaves the profile before or
// after it.
#pragma once
#include <cstdint>
#include <vector>
#include <string>

#include "platform/storage/store_transaction.h"

namespace sk::menu {

// One part of a price: `amount` units of the integer key `key`, called `what` in a refusal
// ("gold", "gems", "wood", "star runes").
struct Price {
    const char* key;
    int64_t amount;
    const char* what;
};

// A purchase's outcome: done, or the reason nothing changed.
struct Purchase {
    std::string refusal;  // "" when done
    std::string made;     // what it made, when that has a name (an item number, a skill's key)
    explicit operator bool() const { return refusal.empty(); }
};

// "Not enough <what>" for the first part of `prices` the profile does not cover, "" when it
// covers them all. A negative amount counts as 0 (a damaged price gives nothing away).
std::string Shortfall(const std::vector<Price>& prices);
// Takes every part of `prices` from its key, saturating; call it after Shortfall found none.
// Gold and gems go through the menu's SetGoldGem, so the header shows them.
void Take(const std::vector<Price>& prices);

// A purchase's writes as one: the outermost one ends with the scope.
class PurchaseWrites {
public:
    PurchaseWrites();

private:
    StoreTransaction tx_;
};

// Shows the reason of a refused purchase where the player sees it; nothing for a done one.
// Returns whether it was done.
bool ShowIfRefused(const Purchase& p);

}  // namespace sk::menu
