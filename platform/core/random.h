// The game's one seedable random generator. Integer ranges exclude the upper bound, float ranges
// include both ends: Range(18, 25) yields 18..24, Range(0.0f, 1.0f) may yield 1.0.
#pragma once
#include <cstdint>

namespace sk {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    int Range(int minInclusive, int maxExclusive);         // min when max <= min
    float Range(float minInclusive, float maxInclusive);   // either order
    float Value();                                         // 0..1 inclusive
    uint64_t NextU64();

    // The process-wide generator that game code uses through the static helpers below.
    static Random& Global();
    static void SeedGlobal(uint64_t seed) { Global().Seed(seed); }
    static int RangeInt(int lo, int hiExclusive) { return Global().Range(lo, hiExclusive); }
    static float RangeFloat(float lo, float hi) { return Global().Range(lo, hi); }

private:
    uint64_t s_[4] = {};
};

}  // namespace sk
