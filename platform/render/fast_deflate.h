// A zlib stream made in one quick pass for pictures: a run of bytes that repeats the bytes one
// pixel back or one row back becomes a copy of them, every other byte a literal, all in deflate's
// fixed codes. It packs a flat picture nearly as well as zlib's fastest level at a fraction of
// its cost, and a noisy one not at all (a ninth larger than the bytes).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sk {

// `data` as a zlib stream (header, deflate blocks, Adler-32); `pixelBytes` and `rowBytes` are
// the two distances looked back at (each 1..32768; anything else is not looked at).
std::vector<uint8_t> FastDeflate(const uint8_t* data, size_t size, size_t pixelBytes, size_t rowBytes);

}  // namespace sk
