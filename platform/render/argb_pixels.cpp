/*
 * Multiplies each channel by the tint as a byte factor and swaps red and blue, four pixels at a
 * time, with a plain loop for the last zero to three. Both loops use the same arithmetic, so a
 * pixel's result does not depend on its place in the row. Pixels are read into locals before
 * anything is written, which is what lets `out` be `rgba`.
 */
#include "platform/render/argb_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sk {

namespace {

using Bytes = uint8_t __attribute__((vector_size(16)));   // four pixels
using Lanes = uint16_t __attribute__((vector_size(32)));  // the same, a channel a lane

uint16_t Byte(float v) { return static_cast<uint16_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Two RGBA pixels (R in the lowest byte of each word) as ARGB8888 words.
uint64_t Swizzle(uint64_t x) {
    // Alpha and green keep their places; red and blue trade: 0x44332211 becomes 0x44112233.
    constexpr uint64_t kLow = 0x000000ff000000ffull;
    return (x & 0xff00ff00ff00ff00ull) | ((x & kLow) << 16) | ((x >> 16) & kLow);
}

}  // namespace

void ToArgbPixels(const uint8_t* rgba, size_t count, Color tint, uint8_t* out) {
    const uint16_t m[4] = {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    const bool plain = m[0] == 255 && m[1] == 255 && m[2] == 255 && m[3] == 255;
    const Lanes mod = {m[0], m[1], m[2], m[3], m[0], m[1], m[2], m[3], m[0], m[1], m[2], m[3], m[0], m[1], m[2], m[3]};
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        uint64_t x[2];
        std::memcpy(x, rgba + 4 * i, 16);
        if (!plain) {
            Bytes b;
            std::memcpy(&b, x, 16);
            Lanes t = __builtin_convertvector(b, Lanes) * mod;
            // The largest product, 65025, gives 65025 + 1 + 254 = 65280, which still fits a 16-bit
            // lane and shifts down to 255.
            b = __builtin_convertvector((t + 1 + (t >> 8)) >> 8, Bytes);  // t / 255, rounded down
            std::memcpy(x, &b, 16);
        }
        x[0] = Swizzle(x[0]);
        x[1] = Swizzle(x[1]);
        std::memcpy(out + 4 * i, x, 16);
    }
    for (; i < count; ++i) {
        const uint8_t* p = rgba + 4 * i;
        uint32_t c[4];
        for (int k = 0; k < 4; ++k) c[k] = (p[k] * m[k] + 1 + ((p[k] * m[k]) >> 8)) >> 8;
        const uint32_t word = c[3] << 24 | c[0] << 16 | c[1] << 8 | c[2];
        std::memcpy(out + 4 * i, &word, 4);
    }
}

}  // namespace sk
