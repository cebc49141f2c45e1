/*
 * Packs byte patterns with FastDeflate, unpacks them with zlib and compares, then checks the
 * packed sizes.
 */
#include "platform/render/fast_deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

using namespace sk;

namespace {

std::vector<uint8_t> Inflate(const std::vector<uint8_t>& packed, size_t size) {
    // The 16 spare bytes let a stream that unpacks slightly too long show up as a wrong size. On
    // failure the three bytes returned match none of the cases.
    std::vector<uint8_t> out(size + 16);
    uLongf got = out.size();
    if (uncompress(out.data(), &got, packed.data(), packed.size()) != Z_OK) return {1, 2, 3};
    out.resize(got);
    return out;
}

}  // namespace

// Whatever the bytes, zlib reads back exactly them; runs pack small, noise stays about its size.
TEST(FastDeflate, ZlibReadsBackEveryKindOfInput) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t pixel, row;
    };
    uint32_t seed = 7;
    auto noise = [&](size_t n) {
        std::vector<uint8_t> v(n);
        for (uint8_t& b : v) b = static_cast<uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
        return v;
    };
    std::vector<uint8_t> rows;  // rows of 301 bytes, each a copy of a noisy first row with a twist
    std::vector<uint8_t> first = noise(301);
    for (int r = 0; r < 200; ++r) {
        rows.insert(rows.end(), first.begin(), first.end());
        // Row r has its byte r places from the end changed, so neighbouring rows differ in two
        // bytes and copies from the row above are broken off there.
        rows[rows.size() - 1 - static_cast<size_t>(r)] ^= 0x5a;
    }
    std::vector<uint8_t> flat;
    for (int i = 0; i < 100000; ++i) flat.push_back(static_cast<uint8_t>(i % 3 == 0 ? 200 : i % 3 == 1 ? 40 : 90));
    // Deflate copies reach back at most 32768 bytes: 40000 lies beyond that and a pixel distance
    // of 0 is no distance at all, while a row of 32768 is just allowed.
    const Case cases[] = {
        {"empty", {}, 3, 31},
        {"one byte", {42}, 3, 31},
        {"noise", noise(70000), 4, 1201},
        {"one colour, runs longer than a copy", flat, 3, 901},
        {"rows that repeat the row above", rows, 3, 301},
        {"distances out of range", flat, 0, 40000},
        {"a row as long as the window", noise(100000), 3, 32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> packed = FastDeflate(c.bytes.data(), c.bytes.size(), c.pixel, c.row);
        EXPECT_EQ(Inflate(packed, c.bytes.size()), c.bytes);
        // At most nine bits for each input byte, plus 16 bytes: 70000 bytes of noise may become
        // 78766.
        EXPECT_LE(packed.size(), c.bytes.size() / 8 * 9 + 16);
    }
    EXPECT_LT(FastDeflate(flat.data(), flat.size(), 3, 901).size(), flat.size() / 50);
    EXPECT_LT(FastDeflate(rows.data(), rows.size(), 3, 301).size(), rows.size() / 10);
}
