// Triangle meshes for filled shapes and thick lines, with a one-pixel feathered rim whose alpha
// falls to zero, so that edges look smooth without multisampling. Coordinates are pixels.
#pragma once
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {

struct Mesh {
    std::vector<Vec2> positions;
    std::vector<Color> colors;
    std::vector<int> indices;  // three per triangle

    int Add(Vec2 p, Color c);
    void Triangle(int a, int b, int c);
    void Quad(int a, int b, int c, int d);  // a-b-c-d around the quad
    void Clear();
    bool empty() const { return indices.empty(); }
};

namespace mesh {
// A filled simple polygon (either winding); fewer than three distinct points add nothing.
void AddPolygon(Mesh& m, const std::vector<Vec2>& points, Color c);
// A polyline with per-point widths and colours (a single entry applies to all points).
void AddPolyline(Mesh& m, const std::vector<Vec2>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, bool loop);
// A regular polygon close enough to a circle of `radius` pixels that no facet shows.
std::vector<Vec2> CirclePoints(Vec2 center, float radius);
// Triangle indices (into `points`) of a simple counter-clockwise polygon, by ear clipping.
std::vector<int> Triangulate(const std::vector<Vec2>& points);
}  // namespace mesh

}  // namespace sk
