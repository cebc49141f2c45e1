// Whole numbers read from JSON files, checked as the 64-bit value the file holds before anything
// narrows them: 1099511627777 is not 1, and 18446744073709551615 is not -1.
#pragma once
#include <cstdint>

namespace sk {

// True with the number in `out` when `v` (an nlohmann::json) is a whole number from `lo` to `hi`.
template <typename Json>
bool JsonWhole(const Json& v, int64_t lo, int64_t hi, int64_t& out) {
    if (v.is_number_unsigned() ? v.template get<uint64_t>() > uint64_t{INT64_MAX} : !v.is_number_integer())
        return false;
    out = v.template get<int64_t>();
    return out >= lo && out <= hi;
}

}  // namespace sk
