#include "platform/render/polygon_coverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace sk;

namespace {

bool Inside(const std::vector<Vec2>& poly, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[j], b = poly[i];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) in = !in;
    }
    return in;
}

// Coverage by counting a fine grid of samples in each pixel.
float Sampled(const std::vector<Vec2>& poly, int i, int j) {
    constexpr int n = 32;
    int hits = 0;
    for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx) hits += Inside(poly, {i + (sx + 0.5f) / n, j + (sy + 0.5f) / n});
    return static_cast<float>(hits) / (n * n);
}

}  // namespace

// The edge-walking coverage agrees with sampling the pixels, for shapes that stress it: a hollow
// that makes rows cross the outline four times, a sliver thinner than a pixel, edges steeper and
// flatter than a pixel's diagonal, parts outside the grid on every side, and edges across the
// bands of rows it is worked in.
TEST(PolygonCoverage, MatchesFineSamplingOfEachPixel) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
    };
    const Case cases[] = {
        {"concave", {{2, 2}, {18, 3}, {17, 14}, {10, 6.5f}, {3, 15}}},
        {"thin sliver", {{1, 1.2f}, {19, 13.7f}, {18.6f, 14}, {1, 1.5f}}},
        {"clockwise triangle", {{3.3f, 1.7f}, {4.1f, 14.2f}, {16.8f, 9.9f}}},
        {"outside on every side", {{-6, 7}, {10, -5}, {26, 8}, {9, 21}}},
        {"wider than the grid", {{-40, 4.5f}, {60, 3.2f}, {60, 12}, {-40, 12.8f}}},
        {"across bands of rows and out at the bottom", {{3, -4}, {17, 20.5f}, {8, 37}, {18.5f, 80}, {1, 66}}},
    };
    constexpr int w = 20, h = 70;  // taller than a band of rows
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float worst = 0;
        int rows = 0;
        PolygonCoverage(c.points, w, h, [&](int j, const float* coverage) {
            EXPECT_EQ(j, rows++);
            for (int i = 0; i < w; ++i) worst = std::max(worst, std::fabs(coverage[i] - Sampled(c.points, i, j)));
        });
        EXPECT_EQ(rows, h);
        EXPECT_LT(worst, 0.04f);
    }
}

TEST(PolygonCoverage, DegenerateInputCoversNothing) {
    float most = 0;
    int rows = 0;
    auto row = [&](int, const float* coverage) {
        ++rows;
        for (int i = 0; i < 4; ++i) most = std::max(most, coverage[i]);
    };
    PolygonCoverage({{0, 0}, {5, 5}}, 4, 4, row);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(most, 0.0f);
    PolygonCoverage({{0, 0}, {5, 0}, {0, 5}}, 0, 4, row);
    EXPECT_EQ(rows, 4);
}
