#include "platform/render/argb_pixels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace sk;

// Each pixel lands in ARGB order with its channels multiplied by the tint's, as SDL would
// modulate them (rounded down), for a count that leaves pixels after the groups of four, and in
// place as well as into other memory.
TEST(ArgbPixels, ReordersAndTintsEveryPixel) {
    const std::vector<uint8_t> rgba = {255, 0,   0,   255, 10,  20,  30, 40, 255, 128, 1,   0,  200,
                                       201, 202, 203, 7,   8,   9,   10, 90, 91,  92,  255, 0,   0,
                                       0,   0,   33,  66,  99,  132, 1,  2,  3,   4,   250, 251, 252, 253};
    const size_t count = rgba.size() / 4;
    std::vector<uint32_t> out(count);
    ToArgbPixels(rgba.data(), count, Color::White(), reinterpret_cast<uint8_t*>(out.data()));
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = &rgba[4 * i];
        EXPECT_EQ(out[i], uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]) << i;
    }
    const Color tint = Color::Bytes(128, 255, 0, 51);
    const unsigned m[4] = {128, 255, 0, 51};
    std::vector<uint8_t> inPlace = rgba;
    ToArgbPixels(inPlace.data(), count, tint, inPlace.data());
    std::memcpy(out.data(), inPlace.data(), inPlace.size());
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = &rgba[4 * i];
        uint32_t c[4];
        for (int k = 0; k < 4; ++k) c[k] = p[k] * m[k] / 255;
        EXPECT_EQ(out[i], c[3] << 24 | c[0] << 16 | c[1] << 8 | c[2]) << i;
    }
}
