// RGBA colour with components from 0 to 1, as tints and widget colours use it.
#pragma once
#include <cstdint>

namespace sk {

// A plain value whose arithmetic works on each component alone, alpha included, so multiplying by
// White changes nothing. A default colour is opaque white. Components are not held to 0..1 when
// built or multiplied; ToRGBA8 clamps them when packing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Compares floats exactly, so a computed colour may differ from a constant it looks like.
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    // From 0..255 components.
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        // Dividing by a float avoids integer division: 128 becomes about 0.502.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static Color Lerp(Color a, Color b, float t);
    // Packed 0xRRGGBBAA with each component clamped to 0..255.
    uint32_t ToRGBA8() const;
};

}  // namespace sk
