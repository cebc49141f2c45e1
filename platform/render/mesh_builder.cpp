/*
 * Appends coloured triangles to a Mesh for filled polygons and thick polylines, their edges fading
 * through outer vertices of zero alpha. Both builders first drop points that coincide with the one
 * before, because the edge directions computed next need a length. They then add vertices and join
 * them with indices offset by the vertex count found on entry, so several shapes can share one
 * mesh. AddPolygon fills its inside through Triangulate, which relies on counter-clockwise order.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace sk {

int Mesh::Add(Vec2 p, Color c) {
    positions.push_back(p);
    colors.push_back(c);
    return static_cast<int>(positions.size()) - 1;
}

void Mesh::Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

void Mesh::Quad(int a, int b, int c, int d) {
    // Split along the a-c diagonal, so both triangles keep the winding of a-b-c-d.
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void Mesh::Clear() {
    positions.clear();
    colors.clear();
    indices.clear();
}

namespace mesh {

namespace {

constexpr float kFeather = 1.0f;  // pixels over which an edge fades out
constexpr float kMaxMiter = 4.0f; // longer miters (very sharp corners) are cut to this factor

// Keeps r, g and b, so only alpha changes across a rim.
Color Transparent(Color c) { return {c.r, c.g, c.b, 0}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for counter-clockwise points: (0,0), (1,0), (1,1), (0,1) gives +1, the
// reverse order -1.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += Cross(p[j], p[i]);
    return a / 2;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a vertex that merely
// touches a candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Outward unit direction at each corner of a counter-clockwise polygon, scaled by the miter
// factor, so that offsetting along it moves every edge by one unit.
std::vector<Vec2> CornerOffsets(const std::vector<Vec2>& p) {
    size_t n = p.size();
    std::vector<Vec2> out(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 e1 = (p[i] - p[(i + n - 1) % n]).Normalized();
        Vec2 e2 = (p[(i + 1) % n] - p[i]).Normalized();
        // A quarter turn clockwise from the edge direction, which points outward only when the
        // polygon runs counter-clockwise.
        Vec2 n1{e1.y, -e1.x}, n2{e2.y, -e2.x};
        Vec2 m = n1 + n2;
        // Where the outline doubles straight back the normals cancel, and their sum has no usable
        // direction.
        m = m.SqrLength() < 1e-6f ? n1 : m.Normalized();
        // At a square's corner the dot product is about 0.707, so the offset is 1.414 long and
        // each edge moves by exactly 1. The floor of 1/4 keeps it to 4 at sharp corners.
        float d = std::max(Vec2::Dot(m, n1), 1.0f / kMaxMiter);
        out[i] = m / d;
    }
    return out;
}

}  // namespace

std::vector<int> Triangulate(const std::vector<Vec2>& p) {
    std::vector<int> tris;
    int n = static_cast<int>(p.size());
    if (n < 3) return tris;
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i) v[i] = i;
    // Ear clipping; a polygon that crosses itself leaves no ear, and the rest is fanned.
    int guard = 2 * n;
    while (v.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < v.size(); ++i) {
            int a = v[(i + v.size() - 1) % v.size()], b = v[i], c = v[(i + 1) % v.size()];
            // Collinear corners are skipped here as well, since they would make an ear without
            // area.
            if (Cross(p[b] - p[a], p[c] - p[b]) <= 0) continue;  // reflex corner
            bool empty = true;
            for (int k : v) {
                if (k == a || k == b || k == c) continue;
                if (InTriangle(p[k], p[a], p[b], p[c])) { empty = false; break; }
            }
            if (!empty) continue;
            tris.insert(tris.end(), {a, b, c});
            v.erase(v.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    // Normally three vertices remain and this adds the last triangle. Either way n points give n -
    // 2 triangles: five points take two clips and this one.
    for (size_t i = 1; i + 1 < v.size(); ++i) tris.insert(tris.end(), {v[0], v[i], v[i + 1]});
    return tris;
}

void AddPolygon(Mesh& m, const std::vector<Vec2>& points, Color c) {
    std::vector<Vec2> p;
    p.reserve(points.size());
    for (Vec2 q : points)
        if (p.empty() || (q - p.back()).SqrLength() > 1e-8f) p.push_back(q);
    while (p.size() > 1 && (p.front() - p.back()).SqrLength() <= 1e-8f) p.pop_back();
    if (p.size() < 3) return;
    float area = SignedArea(p);
    if (std::fabs(area) < 1e-6f) return;
    // CornerOffsets and Triangulate both depend on this order.
    if (area < 0) std::reverse(p.begin(), p.end());

    // The solid part sits half a pixel inside the outline and the rim fades to half a pixel
    // outside it, so coverage is right on average.
    std::vector<Vec2> off = CornerOffsets(p);
    int base = static_cast<int>(m.positions.size());
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) m.Add(p[i] - off[i] * (kFeather / 2), c);
    for (size_t i = 0; i < n; ++i) m.Add(p[i] + off[i] * (kFeather / 2), Transparent(c));
    // Triangulated from the outline, but the indices address the inset ring, which was added first
    // and in the same order.
    for (int idx : Triangulate(p)) m.indices.push_back(base + idx);
    for (size_t i = 0; i < n; ++i) {
        int j = static_cast<int>((i + 1) % n);
        int ii = static_cast<int>(i);
        m.Quad(base + ii, base + j, base + static_cast<int>(n) + j, base + static_cast<int>(n) + ii);
    }
}

void AddPolyline(Mesh& m, const std::vector<Vec2>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, bool loop) {
    auto widthAt = [&](size_t i) {
        if (widths.empty()) return 1.0f;
        return std::max(0.0f, widths[std::min(i, widths.size() - 1)]);
    };
    auto colorAt = [&](size_t i) {
        if (colors.empty()) return Color::White();
        return colors[std::min(i, colors.size() - 1)];
    };
    struct Pt { Vec2 p; float w; Color c; };
    std::vector<Pt> pts;
    // Width and colour are looked up by the original index, so dropping a repeated point does not
    // shift those of later points.
    for (size_t i = 0; i < points.size(); ++i)
        if (pts.empty() || (points[i] - pts.back().p).SqrLength() > 1e-8f)
            pts.push_back({points[i], widthAt(i), colorAt(i)});
    if (loop) {
        while (pts.size() > 1 && (pts.front().p - pts.back().p).SqrLength() <= 1e-8f) pts.pop_back();
        if (pts.size() < 3) loop = false;
    }
    size_t n = pts.size();
    if (n < 2) return;

    // Four vertices across each point: outer left, inner left, inner right, outer right.
    int base = static_cast<int>(m.positions.size());
    std::vector<Vec2> tangents(n);
    for (size_t i = 0; i < n; ++i) {
        bool first = i == 0, last = i == n - 1;
        Vec2 dPrev = (!first || loop) ? (pts[i].p - pts[(i + n - 1) % n].p).Normalized() : Vec2{};
        Vec2 dNext = (!last || loop) ? (pts[(i + 1) % n].p - pts[i].p).Normalized() : Vec2{};
        // An open end has one neighbour, so it borrows that segment's direction and the joint
        // comes out square to the line.
        if (dPrev.SqrLength() == 0) dPrev = dNext;
        if (dNext.SqrLength() == 0) dNext = dPrev;
        Vec2 nPrev{-dPrev.y, dPrev.x}, nNext{-dNext.y, dNext.x};
        Vec2 miter = nPrev + nNext;
        miter = miter.SqrLength() < 1e-6f ? nNext : miter.Normalized();
        // Lengthens the offset at a bend so the segments keep their width, up to the miter limit.
        float scale = 1.0f / std::max(Vec2::Dot(miter, nNext), 1.0f / kMaxMiter);
        tangents[i] = (dPrev + dNext).Normalized();
        if (tangents[i].SqrLength() == 0) tangents[i] = dNext;

        float w = pts[i].w;
        Color c = pts[i].c;
        if (w < kFeather) c.a *= w / kFeather;  // hairlines fade rather than thin out
        // A width of 4 is solid to 1.5 pixels from the centre and gone at 2.5, so alpha is halved
        // at the true edge, 2. A width of 0.25 is drawn like a width of 1, with a quarter of the
        // alpha.
        float inner = std::max(0.0f, w / 2 - kFeather / 2);
        float outer = std::max(w, kFeather) / 2 + kFeather / 2;
        Vec2 p = pts[i].p;
        m.Add(p + miter * (outer * scale), Transparent(c));
        m.Add(p + miter * (inner * scale), c);
        m.Add(p - miter * (inner * scale), c);
        m.Add(p - miter * (outer * scale), Transparent(c));
    }
    auto V = [&](size_t i, int k) { return base + static_cast<int>(i) * 4 + k; };
    size_t segments = loop ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        size_t a = s, b = (s + 1) % n;
        // Three bands a segment: fade, solid core, fade. In a loop the last segment wraps round to
        // point 0.
        for (int k = 0; k < 3; ++k) m.Quad(V(a, k), V(b, k), V(b, k + 1), V(a, k + 1));
    }
    if (!loop) {
        // Feathered butt caps.
        for (size_t end : {size_t{0}, n - 1}) {
            Vec2 out = end == 0 ? -tangents[0] : tangents[n - 1];
            int cap[4];
            for (int k = 0; k < 4; ++k) {
                // Both arguments to Add are fresh values, not references into the mesh, so they
                // survive its arrays growing.
                Vec2 p = m.positions[V(end, k)] + out * kFeather;
                cap[k] = m.Add(p, Transparent(m.colors[V(end, k)]));
            }
            for (int k = 0; k < 3; ++k) m.Quad(V(end, k), V(end, k + 1), cap[k + 1], cap[k]);
        }
    }
}

std::vector<Vec2> CirclePoints(Vec2 center, float radius) {
    radius = std::fabs(radius);
    // Facets deviate from the true circle by at most a tenth of a pixel.
    int n = 8;
    // A facet spanning twice the angle t strays from the circle by radius * (1 - cos t). Setting
    // that to 0.1 and solving for t gives pi / t facets: a radius of 10 gives 22.2, rounded up to
    // 23.
    if (radius > 0.2f) n = static_cast<int>(std::ceil(kPi / std::acos(std::max(-1.0f, 1.0f - 0.1f / radius))));
    n = std::clamp(n, 8, 512);
    std::vector<Vec2> p(n);
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * i / n;
        p[i] = center + Vec2{std::cos(a), std::sin(a)} * radius;
    }
    return p;
}

}  // namespace mesh
}  // namespace sk
