// The game's one seedable random generator. Integer ranges exclude the upper bound, float ranges
// include both ends: Range(18, 25) yields 18..24, Range(0.0f, 1.0f) may yield 1.0.
// Drawing is inline: particles and minds draw many times a frame.
#pragma once
#include <cstdint>

namespace sk {

class Random {
public:
    constexpr explicit Random(uint64_t seed = 1) { Seed(seed); }
    constexpr void Seed(uint64_t seed) {
        for (auto& s : s_) s = SplitMix(seed);
    }

    int Range(int minInclusive, int maxExclusive) {        // min when max <= min
        if (maxExclusive <= minInclusive) return minInclusive;
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<int64_t>(NextU64() % span));
    }
    float Range(float minInclusive, float maxInclusive) {  // either order
        return minInclusive + (maxInclusive - minInclusive) * Value();
    }
    float Value() {                                        // 0..1 inclusive
        // 24 random bits over 2^24 - 1 steps so that both 0 and 1 can come out.
        return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
    }
    // xoshiro256**: fast, well distributed and identical on every platform.
    uint64_t NextU64() {
        uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    // The process-wide generator that game code uses through the static helpers below.
    static Random& Global() { return global_; }
    static void SeedGlobal(uint64_t seed) { Global().Seed(seed); }
    static int RangeInt(int lo, int hiExclusive) { return Global().Range(lo, hiExclusive); }
    static float RangeFloat(float lo, float hi) { return Global().Range(lo, hi); }

private:
    static constexpr uint64_t SplitMix(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    static constexpr uint64_t Rotl(uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }

    uint64_t s_[4] = {};
    static Random global_;  // constant-initialised, so usable before any other static starts
};

inline constinit Random Random::global_{1};

}  // namespace sk
