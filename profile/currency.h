// The key part of the menu's SetGoldGem: the two currencies change here, the menu then writes
// "gold" and "gem" into its "CoinText" and "DiamondText" (even when a text object is missing the
// keys are already right).
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace sk {

// int `key` += `amount` (nothing when amount is 0). A sum beyond the 32-bit range stays at the
// range's end and is logged: counters and currencies near the limit never wrap to the other sign.
void AddToIntKey(std::string_view key, int32_t amount);

// "gold" += gold when gold is not 0, then "gem" += gem when gem is not 0. Negative amounts spend;
// nothing is refused and nothing stops at zero (purchases check the balance first). A sum
// beyond the 32-bit range stays at the range's end and is logged.
void SetGoldGemKeys(int32_t gold, int32_t gem);

// The screen that shows "gold" and "gem" while it runs (the main menu installs its header's
// refresh); an empty function for none.
void SetCurrencyDisplay(std::function<void()> refresh);
// The menu's SetGoldGem as every other component calls it: the keys, then the shown amounts.
void SetGoldGem(int32_t gold, int32_t gem);

}  // namespace sk
