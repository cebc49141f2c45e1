#include "platform/render/polygon_coverage.h"

#include <algorithm>
#include <cmath>

namespace sk {

namespace {

// Signed area differences along each row (one cell more than the row is wide): a running sum
// along a row gives the winding coverage of every pixel. Each edge adds, in every row it crosses,
// its height in that row spread over the cells under it.
class Accumulator {
public:
    Accumulator(int width, int height) : w_(width), h_(height), stride_(width + 2) {
        cells_.assign(static_cast<size_t>(stride_) * height, 0.0f);
        row_.resize(static_cast<size_t>(width));
    }

    // Starts over for the rows from `top` on.
    void Reset(int top) {
        top_ = static_cast<float>(top);
        std::fill(cells_.begin(), cells_.end(), 0.0f);
    }

    // An edge with both ends' x inside [0, width].
    void Line(Vec2 p0, Vec2 p1) {
        p0.y -= top_;
        p1.y -= top_;
        if (p0.y == p1.y) return;
        float dir = 1;
        if (p0.y > p1.y) {
            std::swap(p0, p1);
            dir = -1;
        }
        if (p1.y <= 0 || p0.y >= h_) return;
        const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
        float x = p0.x;
        if (p0.y < 0) x -= p0.y * dxdy;
        const int yEnd = std::min(h_, static_cast<int>(std::ceil(p1.y)));
        for (int y = std::max(0, static_cast<int>(p0.y)); y < yEnd; ++y) {
            float* row = cells_.data() + static_cast<size_t>(y) * stride_;
            const float dy = std::min(y + 1.0f, p1.y) - std::max(static_cast<float>(y), p0.y);
            const float xNext = std::clamp(x + dxdy * dy, 0.0f, static_cast<float>(w_));
            const float d = dy * dir;
            const float x0 = std::min(x, xNext), x1 = std::max(x, xNext);
            const float x0Floor = std::floor(x0);
            const int x0i = static_cast<int>(x0Floor);
            const float x1Ceil = std::ceil(x1);
            const int x1i = static_cast<int>(x1Ceil);
            if (x1i <= x0i + 1) {
                // Within one column: split by where the edge crosses it on average.
                const float xm = 0.5f * (x + xNext) - x0Floor;
                row[x0i] += d - d * xm;
                row[x0i + 1] += d * xm;
            } else {
                const float s = 1.0f / (x1 - x0);
                const float x0f = x0 - x0Floor;
                const float a0 = 0.5f * s * (1 - x0f) * (1 - x0f);
                const float x1f = x1 - x1Ceil + 1;
                const float am = 0.5f * s * x1f * x1f;
                row[x0i] += d * a0;
                if (x1i == x0i + 2) {
                    row[x0i + 1] += d * (1 - a0 - am);
                } else {
                    const float a1 = s * (1.5f - x0f);
                    row[x0i + 1] += d * (a1 - a0);
                    for (int xi = x0i + 2; xi < x1i - 1; ++xi) row[xi] += d * s;
                    const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
                    row[x1i - 1] += d * (1 - a2 - am);
                }
                row[x1i] += d * am;
            }
            x = xNext;
        }
    }

    // Row `y` of the band, its running sums taken.
    const float* Resolve(int y) {
        const float* cells = cells_.data() + static_cast<size_t>(y) * stride_;
        float acc = 0;
        for (int x = 0; x < w_; ++x) {
            acc += cells[x];
            row_[static_cast<size_t>(x)] = std::min(1.0f, std::fabs(acc));
        }
        return row_.data();
    }

private:
    int w_, h_, stride_;
    float top_ = 0;
    std::vector<float> cells_, row_;
};

}  // namespace

void PolygonCoverage(const std::vector<Vec2>& points, int width, int height,
                     const std::function<void(int y, const float* coverage)>& row) {
    if (width <= 0 || height <= 0) return;
    const float right = static_cast<float>(width);
    // Parts of an edge left of the grid count as lying on its left border (they cover all of a
    // row to their right); parts right of it cover nothing inside and lie on the right border.
    std::vector<std::pair<Vec2, Vec2>> edges;
    auto clipped = [&](Vec2 a, Vec2 b) {
        auto at = [&](float x) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
        Vec2 pts[4] = {a};
        int n = 1;
        for (float edge : {0.0f, right}) {
            if ((a.x < edge) != (b.x < edge) && a.x != b.x) pts[n++] = at(edge);
        }
        if (n == 3 && std::fabs(pts[2].x - a.x) < std::fabs(pts[1].x - a.x)) std::swap(pts[1], pts[2]);
        pts[n++] = b;
        for (int i = 0; i + 1 < n; ++i) {
            Vec2 p = pts[i], q = pts[i + 1];
            p.x = std::clamp(p.x, 0.0f, right);
            q.x = std::clamp(q.x, 0.0f, right);
            if (p.y != q.y) edges.push_back({p, q});
        }
    };
    if (points.size() >= 3)
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) clipped(points[j], points[i]);
    constexpr int kBand = 32;
    Accumulator acc(width, std::min(kBand, height));
    for (int top = 0; top < height; top += kBand) {
        const int rows = std::min(kBand, height - top);
        acc.Reset(top);
        for (const auto& [p, q] : edges)
            if (std::max(p.y, q.y) > top && std::min(p.y, q.y) < top + rows) acc.Line(p, q);
        for (int y = 0; y < rows; ++y) row(top + y, acc.Resolve(y));
    }
}

}  // namespace sk
