// Where text sits relative to its anchor point: horizontal and vertical alignment, and the
// nine-way anchor that world texts and widgets name them by.
#pragma once

namespace sk {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

constexpr HAlign HAlignOf(TextAnchor a) { return static_cast<HAlign>(static_cast<int>(a) % 3); }
constexpr VAlign VAlignOf(TextAnchor a) { return static_cast<VAlign>(static_cast<int>(a) / 3); }

}  // namespace sk
