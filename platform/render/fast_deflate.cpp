#include "platform/render/fast_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace sk {

namespace {

struct Code {
    uint32_t bits = 0;  // already reversed: deflate sends Huffman codes from their top bit
    int length = 0;
};

uint32_t Reversed(uint32_t code, int length) {
    uint32_t r = 0;
    for (int i = 0; i < length; ++i, code >>= 1) r = (r << 1) | (code & 1);
    return r;
}

// The fixed literal/length code of RFC 1951, 3.2.6.
const std::array<Code, 288>& LiteralCodes() {
    static const std::array<Code, 288> codes = [] {
        std::array<Code, 288> c{};
        for (uint32_t s = 0; s < 288; ++s) {
            uint32_t code;
            int length;
            if (s < 144) code = 0x30 + s, length = 8;
            else if (s < 256) code = 0x190 + s - 144, length = 9;
            else if (s < 280) code = s - 256, length = 7;
            else code = 0xC0 + s - 280, length = 8;
            c[s] = {Reversed(code, length), length};
        }
        return c;
    }();
    return codes;
}

constexpr int kMinMatch = 3, kMaxMatch = 258, kMaxDistance = 32768;

// A match length or distance as its code with the extra bits after it, ready to send.
struct Coded {
    uint32_t bits = 0;
    int length = 0;
};

// Lengths 3..258: the code, then its extra bits (RFC 1951, 3.2.5).
const std::array<Coded, kMaxMatch + 1>& LengthCodes() {
    static const std::array<Coded, kMaxMatch + 1> codes = [] {
        static constexpr int base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        std::array<Coded, kMaxMatch + 1> c{};
        for (int len = kMinMatch; len <= kMaxMatch; ++len) {
            int k = 28;
            while (base[k] > len) --k;
            const Code& sym = LiteralCodes()[static_cast<size_t>(257 + k)];
            c[static_cast<size_t>(len)] = {sym.bits | static_cast<uint32_t>(len - base[k]) << sym.length,
                                           sym.length + extra[k]};
        }
        return c;
    }();
    return codes;
}

Coded DistanceCode(int distance) {
    static constexpr int base[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                     193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    int k = 29;
    while (base[k] > distance) --k;
    const int extra = k < 4 ? 0 : k / 2 - 1;
    return {Reversed(static_cast<uint32_t>(k), 5) | static_cast<uint32_t>(distance - base[k]) << 5, 5 + extra};
}

// Bits in deflate's order (the first bit is the lowest), into memory sized for the worst case.
class BitSink {
public:
    explicit BitSink(uint8_t* out) : put_(out) {}
    void Put(uint32_t bits, int count) {
        acc_ |= static_cast<uint64_t>(bits) << used_;
        used_ += count;
        if (used_ >= 32) {
            const uint32_t word = static_cast<uint32_t>(acc_);
            for (int i = 0; i < 4; ++i) *put_++ = static_cast<uint8_t>(word >> (8 * i));
            acc_ >>= 32;
            used_ -= 32;
        }
    }
    uint8_t* Finish() {
        for (; used_ > 0; used_ -= 8, acc_ >>= 8) *put_++ = static_cast<uint8_t>(acc_);
        used_ = 0;
        return put_;
    }

private:
    uint8_t* put_;
    uint64_t acc_ = 0;
    int used_ = 0;
};

size_t MatchLength(const uint8_t* a, const uint8_t* b, size_t limit) {
    size_t n = 0;
    while (n + 8 <= limit) {
        uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) return n + static_cast<size_t>(__builtin_ctzll(x ^ y) / 8);  // little-endian loads
        n += 8;
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

}  // namespace

std::vector<uint8_t> FastDeflate(const uint8_t* data, size_t size, size_t pixelBytes, size_t rowBytes) {
    // Header, one block of at most 9 bits a byte, its end, the checksum. Left uncleared: only
    // the part written is touched, and copied out at the end.
    const size_t worst = 2 + size / 8 * 9 + 64;
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[worst]);
    uint8_t* const begin = buffer.get();
    begin[0] = 0x78;  // deflate, 32 KB window
    begin[1] = 0x01;  // no dictionary, fastest; 0x7801 is a multiple of 31
    BitSink sink(begin + 2);
    sink.Put(1 | 1 << 1, 3);  // the last block, fixed codes
    const auto& literals = LiteralCodes();
    const auto& lengths = LengthCodes();
    size_t distances[2] = {pixelBytes, rowBytes};
    Coded distanceCodes[2];
    for (int k = 0; k < 2; ++k) {
        if (distances[k] < 1 || distances[k] > kMaxDistance) distances[k] = 0;
        else distanceCodes[k] = DistanceCode(static_cast<int>(distances[k]));
    }
    // A copy from a row back costs about as much as three literals.
    const size_t worthIt[2] = {kMinMatch, kMinMatch + 2};
    for (size_t i = 0; i < size;) {
        const size_t limit = std::min<size_t>(kMaxMatch, size - i);
        size_t best = 0;
        int from = 0;
        for (int k = 0; k < 2; ++k) {
            const size_t d = distances[k];
            if (d == 0 || d > i || data[i] != data[i - d]) continue;
            size_t n = MatchLength(data + i, data + i - d, limit);
            if (n >= worthIt[k] && n > best) best = n, from = k;
        }
        if (best == 0) {
            const Code& c = literals[data[i]];
            sink.Put(c.bits, c.length);
            ++i;
            continue;
        }
        const Coded& len = lengths[best];
        sink.Put(len.bits, len.length);
        sink.Put(distanceCodes[from].bits, distanceCodes[from].length);
        i += best;
    }
    sink.Put(literals[256].bits, literals[256].length);
    uint8_t* end = sink.Finish();
    uLong sum = adler32(adler32(0L, Z_NULL, 0), data, static_cast<uInt>(size));
    for (int shift = 24; shift >= 0; shift -= 8) *end++ = static_cast<uint8_t>(sum >> shift);
    return std::vector<uint8_t>(begin, end);
}

}  // namespace sk
