// Exact area coverage of a filled polygon over a grid of pixels, in one pass over its edges and
// one over the pixels: the cost grows with the outline and the area, not with their product.
#pragma once
#include <vector>

#include "platform/core/math.h"

namespace sk {

// Fills `coverage` (width x height, row 0 at the top) with the fraction 0..1 of each pixel inside
// the polygon. `points` are in pixels, x right and y down, pixel (i, j) spanning [i, i+1] x
// [j, j+1]; parts outside the grid are clipped. Either winding; meant for simple polygons.
void PolygonCoverage(const std::vector<Vec2>& points, int width, int height, std::vector<float>& coverage);

}  // namespace sk
