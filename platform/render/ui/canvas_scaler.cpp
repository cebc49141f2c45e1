/*
 * Computes a canvas's scale from the screen and reference sizes.
 */
#include "platform/render/ui/canvas_scaler.h"

#include <cmath>

#include "platform/core/log.h"

namespace sk {

float CanvasScaler::ScaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        log::Warn("CanvasScaler: reference ", referenceResolution.x, "x", referenceResolution.y,
                  " or screen ", screen.x, "x", screen.y, " is not usable; scale 1");
        return 1;
    }
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    // On 3840x1080 against 1920x1080 the logs are 1 and 0; a blend of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(mathf::Lerp(logW, logH, matchWidthOrHeight));
}

}  // namespace sk
