/*
 * Turns a line's stored points into a single polyline draw. The editing methods change only the
 * point list; DrawWorld derives the rest from it on each call: world positions, distances along
 * the line, then a screen point, pixel width and colour for each point.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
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

void LineRenderer::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (positions.size() < 2) return;
    const Transform& t = transform();
    size_t n = positions.size();
    std::vector<Vec2> world(n);
    // Converted before measuring, so an object's scale counts in the distances that drive the
    // blend.
    for (size_t i = 0; i < n; ++i) world[i] = useWorldSpace ? positions[i] : t.TransformPoint(positions[i]);
    // Width and colour follow the distance along the line, not the point index.
    std::vector<float> along(n, 0);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vec2::Distance(world[i - 1], world[i]);
    // The closing edge counts too: on a looped unit square the last point gets f = 3/4, short of
    // the end width and colour.
    float total = along.back() + (loop ? Vec2::Distance(world.back(), world.front()) : 0);
    float ppu = camera.pixelsPerUnit();
    std::vector<Vec2> screen(n);
    std::vector<float> widths(n);
    std::vector<Color> colors(n);
    for (size_t i = 0; i < n; ++i) {
        // When the points all coincide the total is zero, so the index stands in and avoids
        // dividing by zero.
        float f = total > 0 ? along[i] / total : (n > 1 ? static_cast<float>(i) / (n - 1) : 0);
        screen[i] = camera.WorldToScreenPoint(world[i]);
        widths[i] = mathf::Lerp(startWidth, endWidth, f) * ppu;
        colors[i] = Color::Lerp(startColor, endColor, f);
    }
    renderer.DrawPolyline(screen, widths, colors, loop);
}

}  // namespace sk
