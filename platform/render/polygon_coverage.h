// Exact area coverage of a filled polygon over a grid of pixels, in one pass over its edges and
// one over the pixels: the cost grows with the outline and the area, not with their product.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace sk {

// Calls `row(y, coverage)` for every row y of a width x height grid, from the top, with the
// fraction 0..1 of each of its pixels inside the polygon (valid during the call). `points` are
// in pixels, x right and y down, pixel (i, j) spanning [i, i+1] x [j, j+1]; parts outside the
// grid are clipped. Either winding; meant for simple polygons. Works a band of rows at a time,
// so its memory stays small however large the grid.
void PolygonCoverage(const std::vector<Vec2>& points, int width, int height,
                     const std::function<void(int y, const float* coverage)>& row);

}  // namespace sk
