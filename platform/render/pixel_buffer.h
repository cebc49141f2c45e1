// A picture in memory: 8-bit RGBA with straight (not premultiplied) alpha, rows from the top.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/color.h"

namespace sk {

struct PixelBuffer {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, row 0 is the top row

    PixelBuffer() = default;
    PixelBuffer(int w, int h, Color fill = Color::Clear());

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* at(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    // The colour at (x, y) counted from the top-left; clear outside the picture.
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);  // ignored outside the picture
};

}  // namespace sk
