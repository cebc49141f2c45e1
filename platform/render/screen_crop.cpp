#include "platform/render/screen_crop.h"

#include <algorithm>
#include <cmath>

namespace sk {

CropSpan CropToScreen(int texels, float start, float length, int screen, bool flip, bool* visible) {
    CropSpan whole{0, texels, start, length};
    float shown0 = std::max(start, 0.0f), shown1 = std::min(start + length, static_cast<float>(screen));
    if (visible) *visible = shown1 > shown0 && texels > 0 && length > 0;
    if (texels <= 0 || !(length > 0) || shown1 <= shown0) return whole;
    if (start >= 0 && start + length <= static_cast<float>(screen)) return whole;
    const float perTexel = length / static_cast<float>(texels);
    // The bilinear filter reads one texel beyond the ones under a pixel; keep at least a pixel's
    // worth more so the clamp at the new edge stays off the screen.
    const int margin = 1 + static_cast<int>(std::ceil(1.0f / perTexel));
    int t0 = static_cast<int>(std::floor((shown0 - start) / perTexel)) - margin;
    int t1 = static_cast<int>(std::ceil((shown1 - start) / perTexel)) + margin;
    t0 = std::clamp(t0, 0, texels);
    t1 = std::clamp(t1, t0, texels);
    CropSpan out;
    out.first = flip ? texels - t1 : t0;
    out.count = t1 - t0;
    out.start = start + static_cast<float>(t0) * perTexel;
    out.length = static_cast<float>(t1 - t0) * perTexel;
    return out;
}

bool WorthCropping(float width, float height, float shownWidth, float shownHeight) {
    constexpr float kMinPixels = 65536;  // below this the scratch surface costs little
    float whole = width * height;
    return whole > kMinPixels && whole > 2 * shownWidth * shownHeight;
}

}  // namespace sk
