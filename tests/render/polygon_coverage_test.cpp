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
// flatter than a pixel's diagonal, and parts outside the grid on every side.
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
    };
    constexpr int w = 20, h = 16;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> coverage;
        PolygonCoverage(c.points, w, h, coverage);
        ASSERT_EQ(coverage.size(), size_t{w * h});
        float worst = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) worst = std::max(worst, std::fabs(coverage[j * w + i] - Sampled(c.points, i, j)));
        EXPECT_LT(worst, 0.04f);
    }
}

TEST(PolygonCoverage, DegenerateInputCoversNothing) {
    std::vector<float> coverage{1, 2, 3};
    PolygonCoverage({{0, 0}, {5, 5}}, 4, 4, coverage);
    EXPECT_EQ(coverage, std::vector<float>(16, 0.0f));
    PolygonCoverage({{0, 0}, {5, 0}, {0, 5}}, 0, 4, coverage);
    EXPECT_TRUE(coverage.empty());
}
