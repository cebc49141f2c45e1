/*
 * Draws a line either as one stretched gradient picture or as a polyline whose width and colour
 * change with distance. DrawWorld tries DrawBand first for two points of equal width without a
 * loop, and builds the polyline when that declines. Points go to world space, are measured there,
 * and only then become screen pixels. The scratch vectors are refilled on each polyline draw and
 * share one index per point.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

namespace sk {

void LineRenderer::SetPositionCount(int count) {
    count = std::max(0, count);
    Vec2 fill = positions.empty() ? Vec2{} : positions.back();
    positions.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vec2 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vec2 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec2{};
}

bool LineRenderer::DrawBand(Renderer& renderer, Vec2 a, Vec2 b, float widthPx) {
    constexpr float kBandPx = 64;  // thinner lines stay lines: a picture per size would be made for each
    // Taken from b back to a: with a straight above b this is (0, length), 90 degrees, and less 90
    // below leaves the picture unturned, its top at a.
    const Vec2 d = a - b;
    const float length = d.Length();
    if (widthPx < kBandPx || length < kBandPx) return false;
    if (!band_ || bandStart_ != startColor || bandEnd_ != endColor) {
        band_ = Sprite::Gradient(startColor, endColor);
        bandStart_ = startColor;
        bandEnd_ = endColor;
    }
    // The picture's top is the line's first point.
    const float angle = mathf::Atan2Deg(d.y, d.x) - 90.0f;
    renderer.DrawSprite(*band_, (a + b) * 0.5f, {widthPx, length}, angle);
    return true;
}

void LineRenderer::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (positions.size() < 2) return;
    const Transform& t = transform();
    size_t n = positions.size();
    float ppu = camera.pixelsPerUnit();
    auto toWorld = [&](Vec2 p) { return useWorldSpace ? p : t.TransformPoint(p); };
    if (n == 2 && !loop && startWidth == endWidth &&
        DrawBand(renderer, camera.WorldToScreenPoint(toWorld(positions[0])),
                 camera.WorldToScreenPoint(toWorld(positions[1])), startWidth * ppu))
        return;
    world_.resize(n);
    for (size_t i = 0; i < n; ++i) world_[i] = toWorld(positions[i]);
    // Width and colour follow the distance along the line, not the point index.
    along_.assign(n, 0);
    for (size_t i = 1; i < n; ++i) along_[i] = along_[i - 1] + Vec2::Distance(world_[i - 1], world_[i]);
    // The closing edge counts too, so on a looped unit square the last point sits at 3/4, not at
    // the end values.
    float total = along_.back() + (loop ? Vec2::Distance(world_.back(), world_.front()) : 0);
    screen_.resize(n);
    widths_.resize(n);
    colors_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // When all points coincide there is no length to divide by, so the index spreads the blend
        // instead.
        float f = total > 0 ? along_[i] / total : (n > 1 ? static_cast<float>(i) / (n - 1) : 0);
        screen_[i] = camera.WorldToScreenPoint(world_[i]);
        widths_[i] = mathf::Lerp(startWidth, endWidth, f) * ppu;
        colors_[i] = Color::Lerp(startColor, endColor, f);
    }
    renderer.DrawPolyline(screen_, widths_, colors_, loop);
}

}  // namespace sk
