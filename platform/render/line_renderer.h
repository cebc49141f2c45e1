// A polyline through world (or the object's local) points, its width and colour blended from the
// first point to the last along its length; anti-aliased, in sorting order.
#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/world_renderer.h"

namespace sk {

class Sprite;

class LineRenderer final : public WorldRenderer {
public:
    std::vector<Vec2> positions;    // world units (local to the object when !useWorldSpace)
    bool useWorldSpace = true;
    float startWidth = 0.1f, endWidth = 0.1f;          // world units
    Color startColor = Color::White(), endColor = Color::White();
    bool loop = false;              // joins the last point back to the first

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);                  // new points repeat the last one (or 0,0)
    void SetPosition(int index, Vec2 p);               // ignored out of range
    Vec2 GetPosition(int index) const;                 // (0,0) out of range
    void SetPositions(const std::vector<Vec2>& points) { positions = points; }
    // The same from a list written in place ({a, b}), reusing the storage it already has.
    void SetPositions(std::initializer_list<Vec2> points) { positions.assign(points); }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color c) { startColor = endColor = c; }

    void DrawWorld(Renderer& renderer, const Camera& camera) override;

private:
    // A wide straight line (a sky, a backdrop) is drawn as a gradient picture: the software
    // renderer fills triangles of blended colours pixel by pixel, and copies a picture fast.
    bool DrawBand(Renderer& renderer, Vec2 a, Vec2 b, float widthPx);
    std::shared_ptr<Sprite> band_;
    Color bandStart_, bandEnd_;
    // Reused from frame to frame.
    std::vector<Vec2> world_, screen_;
    std::vector<float> along_, widths_;
    std::vector<Color> colors_;
};

}  // namespace sk
