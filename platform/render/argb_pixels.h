// Pictures into the pixel order SDL's software renderer draws into (ARGB8888, as 32-bit words),
// with a tint multiplied in on the way: one quick pass, four pixels at a time.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/color.h"

namespace sk {

// `count` pixels of 8-bit RGBA bytes into `out` (4 bytes a pixel, which may be `rgba` itself),
// each channel multiplied by `tint`'s (as SDL modulates a texture's colour and alpha).
void ToArgbPixels(const uint8_t* rgba, size_t count, Color tint, uint8_t* out);

}  // namespace sk
