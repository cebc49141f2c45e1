/*
 * Converts between float colours and the bytes of an in-memory picture. Get and Set check their
 * coordinates before at() forms a pointer, because at() itself does no checking.
 */
#include "platform/render/pixel_buffer.h"

#include <algorithm>
#include <cmath>

namespace sk {

namespace {
// Clamped before scaling: 1.2 stores 255, -0.1 stores 0, and 0.5 (127.5) rounds up to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// A negative side becomes 0, which leaves no bytes and makes empty() true.
PixelBuffer::PixelBuffer(int w, int h, Color fill) : width(std::max(0, w)), height(std::max(0, h)) {
    rgba.resize(static_cast<size_t>(width) * height * 4);
    const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    if (px[0] == 0 && px[1] == 0 && px[2] == 0 && px[3] == 0) return;  // resize cleared it already
    for (size_t i = 0; i < rgba.size(); i += 4) std::copy(px, px + 4, rgba.begin() + i);
}

Color PixelBuffer::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const uint8_t* p = at(x, y);
    return Color::Bytes(p[0], p[1], p[2], p[3]);
}

void PixelBuffer::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = at(x, y);
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

}  // namespace sk
