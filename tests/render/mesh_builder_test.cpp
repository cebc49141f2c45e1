/*
 * Checks the triangles made from polygons by their signed areas, and that shapes without area
 * leave a mesh empty.
 */
#include "platform/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sk;

namespace {
// Signed area by the shoelace formula, positive for counter-clockwise points; j trails i by one
// and starts at the last point, which closes the outline.
float Area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a / 2;
}
}  // namespace

TEST(MeshBuilder, TriangulationCoversConcavePolygonsExactly) {
    const std::vector<std::vector<Vec2>> polygons = {
        {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
        {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}},                     // L
        {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}},                             // notch
        {{-1, 1}, {-3, 1}, {-1.5f, -0.5f}, {-2, -3}, {0, -1.5f}, {2, -3}, {1.5f, -0.5f}, {3, 1}, {1, 1}, {0, 3}},  // star
    };
    for (const auto& p : polygons) {
        std::vector<int> tris = mesh::Triangulate(p);
        // A simple polygon with n corners splits into n - 2 triangles: the L has six corners, so
        // four triangles and 12 indices.
        ASSERT_EQ(tris.size(), 3 * (p.size() - 2));
        float sum = 0;
        for (size_t t = 0; t < tris.size(); t += 3) {
            float a = Area({p[tris[t]], p[tris[t + 1]], p[tris[t + 2]]});
            EXPECT_GT(a, 0) << "every triangle keeps the polygon's winding";
            sum += a;
        }
        // Gaps or overlaps that change the total show here; the L must add up to 7.
        EXPECT_NEAR(sum, Area(p), 1e-3f);
    }
}

TEST(MeshBuilder, DegenerateShapesAddNothing) {
    Mesh m;
    mesh::AddPolygon(m, {{0, 0}, {1, 1}}, Color::White());
    mesh::AddPolygon(m, {{0, 0}, {1, 1}, {2, 2}}, Color::White());  // collinear
    mesh::AddPolygon(m, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, Color::White());
    mesh::AddPolyline(m, {{3, 3}, {3, 3}}, {2}, {Color::White()}, false);
    mesh::AddPolyline(m, {}, {}, {}, true);
    // One mesh took all the calls above, so a single stray vertex from one of them would show.
    EXPECT_TRUE(m.empty());
}

TEST(MeshBuilder, ClockwisePolygonsAreFilledToo) {
    Mesh m;
    mesh::AddPolygon(m, {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, Color::White());
    EXPECT_FALSE(m.empty());
    for (int i : m.indices) EXPECT_LT(i, static_cast<int>(m.positions.size()));
}
