// PNG encoding of 8-bit RGBA (or RGB) pictures (screenshots, test output).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/pixel_buffer.h"

namespace sk {

// The picture as a complete PNG file; empty when the picture is empty or compression fails.
// `opaque` stores colour only (every alpha is taken as 255), as a screen is.
std::vector<uint8_t> EncodePng(const PixelBuffer& image, bool opaque = false);
// Writes the picture to `path` as a PNG; false with a logged line on failure.
bool WritePng(const std::string& path, const PixelBuffer& image, bool opaque = false);

}  // namespace sk
