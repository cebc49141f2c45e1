/*
 * Blends colours and packs them into 32 bits.
 */
#include "platform/core/color.h"

#include <algorithm>

namespace sk {

Color Color::Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

uint32_t Color::ToRGBA8() const {
    // Adding 0.5 before the truncating cast rounds to nearest: 0.5 gives 128.
    auto c = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

}  // namespace sk
