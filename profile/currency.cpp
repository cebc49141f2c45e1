/*
 * Applies saturating additions to integer profile keys, and after a gold and gem change runs the
 * single refresh callback held here, if one is set.
 */
#include "profile/currency.h"

#include <algorithm>
#include <string_view>

#include "platform/core/log.h"
#include "profile/player_profile.h"

namespace sk {

void AddToIntKey(std::string_view key, int32_t amount) {
    if (amount == 0) return;
    // Added in 64 bits so the range test sees the true sum: 2147483600 + 100 gives 2147483700,
    // which is then stored as 2147483647.
    int64_t sum = int64_t{PlayerProfile::GetInt(key)} + amount;
    if (sum > INT32_MAX || sum < INT32_MIN) {
        log::Warn("profile: \"", key, "\" would leave the 32-bit range (", sum, "); kept at its end");
        sum = std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX);
    }
    PlayerProfile::SetInt(key, static_cast<int32_t>(sum));
}

void SetGoldGemKeys(int32_t gold, int32_t gem) {
    AddToIntKey("gold", gold);
    AddToIntKey("gem", gem);
}

namespace {
std::function<void()>& Display() {
    static std::function<void()> refresh;
    return refresh;
}
}  // namespace

void SetCurrencyDisplay(std::function<void()> refresh) { Display() = std::move(refresh); }

void SetGoldGem(int32_t gold, int32_t gem) {
    SetGoldGemKeys(gold, gem);
    if (Display()) Display()();
}

}  // namespace sk
