/*
 * Computes easing curves as pure functions of progress. Evaluate clamps t, and the Out curves
 * mostly work on u, the distance left to the end.
 */
#include "platform/services/ease.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace sk {
namespace {
// Pieces of one parabola, shifted to meet at height 1. As n equals d squared, the first reaches 1
// at t = 1/d; there the second gives 0.25 + 0.75, also 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - u * u;
        // Both halves give 0.5 at t = 0.5, so the curve has no jump.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - u * u * u;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            // At t = 0 this is 1 - (s + 1) + s = 0, and at t = 1 both terms vanish, leaving 1.
            return 1 + (s + 1) * (t - 1) * (t - 1) * (t - 1) + s * (t - 1) * (t - 1);
        }
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace sk
