/*
 * Expands one seed into four state words and derives every number from NextU64, so the same seed
 * and the same calls repeat the same sequence.
 */
#include "platform/core/random.h"

namespace sk {
namespace {
// Advances `x` itself, so successive calls in Seed fill the words differently.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**: fast, well distributed and identical on every platform.
uint64_t Random::NextU64() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    // Later lines use words already changed by earlier ones, so reordering them would change the
    // sequence.
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int lo, int hi) {
    // An empty range returns without drawing, leaving the sequence where it was.
    if (hi <= lo) return lo;
    // Widened to 64 bits because hi - lo can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(NextU64() % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps so that both 0 and 1 can come out.
    return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

Random& Random::Global() {
    static Random instance;
    return instance;
}

}  // namespace sk
