// PNG encoding of 8-bit RGBA pictures (screenshots, test output).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/pixel_buffer.h"

namespace sk {

// The picture as a complete PNG file; empty when the picture is empty or compression fails.
std::vector<uint8_t> EncodePng(const PixelBuffer& image);
// Writes the picture to `path` as a PNG; false with a logged line on failure.
bool WritePng(const std::string& path, const PixelBuffer& image);

}  // namespace sk
