// Scales a canvas's reference units to the screen: at the reference resolution one unit is one
// pixel; elsewhere the scale follows the width, the height, or a blend of both (in log space,
// so that a blend of 0.5 is fair to both directions).
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sk {

class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{1920, 1080};   // pixels the layout was designed for
    float matchWidthOrHeight = 0;           // 0 follows the width, 1 the height

    // Pixels per reference unit on a screen of `screen` pixels; 1 for a bad reference size.
    float ScaleFactor(Vec2 screen) const;
};

}  // namespace sk
