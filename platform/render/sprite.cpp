#include "platform/render/sprite.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

#include "platform/core/log.h"
#include "platform/core/recycled_blocks.h"
#include "platform/render/art_cache.h"
#include "platform/render/polygon_coverage.h"
#include "platform/render/renderer.h"

namespace sk {

namespace detail {

// The picture behind one or more sprites, and its uploaded copies by content size.
class SpriteArt {
public:
    virtual ~SpriteArt() = default;
    using Window = Sprite::Window;
    // The part `win` of the picture of content `w` x `h` plus Sprite::kPad margin on every side.
    virtual PixelBuffer Rasterise(int w, int h, const Window& win) const = 0;
    // The largest content size worth making (pictures never grow past their source).
    virtual int MaxWidth() const { return kMaxLevel; }
    virtual int MaxHeight() const { return kMaxLevel; }
    // Whether a level of another shape may be drawn stretched (false: corners would distort).
    virtual bool StretchesFreely() const { return true; }
    // Everything the pixels depend on, as text, for keeping them on disk; empty: not kept.
    virtual std::string Definition() const { return {}; }

    static constexpr int kMaxLevel = 1024;
    static constexpr size_t kMaxLevels = 40;
    std::map<std::pair<int, int>, Sprite::Level> levels;
};

}  // namespace detail

namespace {

using detail::SpriteArt;
constexpr int kPad = Sprite::kPad;

// Rounded to the nearest byte; adding a half and cutting is lround for these values, and cheap.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Shapes defined by a signed distance (negative inside), rasterised with exact edge coverage.
class ShapeArt final : public SpriteArt {
public:
    enum class Kind { Circle, SoftCircle, Box, RoundedBox, Capsule, Ring, Polygon, Gradient };

    explicit ShapeArt(Kind k) : kind(k) {}

    Kind kind;
    float param = 0;                   // hardness, corner fraction or ring thickness
    std::vector<Vec2, RecycledAllocator<Vec2>> polygon;  // Polygon: points relative to the bounds' centre
    Vec2 polygonHalf{0.5f, 0.5f};      // Polygon: half size of the bounds
    Color top = Color::White(), bottom = Color::White();

    // Box-like shapes are laid out in pixels of the drawn size, so stretching keeps their
    // corners round; the rest are drawn in a fixed frame and stretch with the sprite.
    bool KeepsCorners() const {
        return kind == Kind::Box || kind == Kind::RoundedBox || kind == Kind::Capsule || kind == Kind::Gradient;
    }
    bool StretchesFreely() const override { return !KeepsCorners(); }

    // Raised whenever Rasterise would give other pixels for the same shape, so that art kept on
    // disk by an older build is made again.
    static constexpr int kRasterVersion = 2;

    std::string Definition() const override {
        // Hexadecimal floats: exact, so two shapes that differ at all never share pixels.
        std::string d = "shape " + std::to_string(kRasterVersion) + " " + std::to_string(static_cast<int>(kind));
        char buf[64];
        auto add = [&](float v) {
            std::snprintf(buf, sizeof buf, " %a", static_cast<double>(v));
            d += buf;
        };
        add(param);
        for (float v : {top.r, top.g, top.b, top.a, bottom.r, bottom.g, bottom.b, bottom.a}) add(v);
        add(polygonHalf.x);
        add(polygonHalf.y);
        for (Vec2 p : polygon) {
            add(p.x);
            add(p.y);
        }
        return d;
    }

    Vec2 FrameHalf(int w, int h) const {
        if (KeepsCorners()) return {w / 2.0f, h / 2.0f};
        if (kind == Kind::Polygon) return polygonHalf;
        return {0.5f, 0.5f};
    }

    static float BoxDistance(Vec2 p, Vec2 half) {
        Vec2 q{std::fabs(p.x) - half.x, std::fabs(p.y) - half.y};
        Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.Length() + std::min(std::max(q.x, q.y), 0.0f);
    }

    float PolygonDistance(Vec2 p) const {
        float best = 1e30f;
        bool inside = false;
        for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            Vec2 a = polygon[j], b = polygon[i];
            Vec2 e = b - a, w = p - a;
            float t = std::clamp(Vec2::Dot(w, e) / std::max(e.SqrLength(), 1e-12f), 0.0f, 1.0f);
            best = std::min(best, (w - e * t).SqrLength());
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * e.x) inside = !inside;
        }
        float d = std::sqrt(best);
        return inside ? -d : d;
    }

    float Distance(Vec2 p, Vec2 half) const {
        float r = std::min(half.x, half.y);
        switch (kind) {
            case Kind::Circle:
            case Kind::SoftCircle: return p.Length() - r;
            case Kind::Box:
            case Kind::Gradient: return BoxDistance(p, half);
            case Kind::RoundedBox: {
                float rad = std::clamp(param, 0.0f, 0.5f) * 2 * r;
                return BoxDistance(p, half - Vec2{rad, rad}) - rad;
            }
            case Kind::Capsule: {
                Vec2 axis = half.x >= half.y ? Vec2{half.x - r, 0} : Vec2{0, half.y - r};
                Vec2 e = axis * 2, a = -axis;
                float t = std::clamp(Vec2::Dot(p - a, e) / std::max(e.SqrLength(), 1e-12f), 0.0f, 1.0f);
                return (p - (a + e * t)).Length() - r;
            }
            case Kind::Ring: {
                float th = std::clamp(param, 0.01f, 1.0f) * r;
                return std::fabs(p.Length() - (r - th / 2)) - th / 2;
            }
            case Kind::Polygon: return PolygonDistance(p);
        }
        return 1;
    }

    // Coverage of the pixel centred at (cx, cy), pixels from the content's centre.
    float Alpha(float cx, float cy, Vec2 half, float fx, float fy) const {
        if (kind == Kind::SoftCircle) {
            // Smooth falloff from the solid core to the rim.
            float r = std::sqrt(cx * fx * cx * fx + cy * fy * cy * fy) / std::min(half.x, half.y);
            float hard = std::clamp(param, 0.0f, 0.99f);
            float t = std::clamp((r - hard) / (1 - hard), 0.0f, 1.0f);
            return 1 - t * t * (3 - 2 * t);
        }
        // Distance in pixels from the distance in the frame and its slope. The distances are
        // exact, so their slope is 1 in the frame wherever an edge is near: when the frame is
        // scaled alike both ways, the slope in pixels is that scale.
        auto dist = [&](float x, float y) { return Distance({x * fx, y * fy}, half); };
        float d = dist(cx, cy);
        if (fx == fy) return std::clamp(0.5f - d / fx, 0.0f, 1.0f);
        float gx = dist(cx + 0.5f, cy) - dist(cx - 0.5f, cy);
        float gy = dist(cx, cy + 0.5f) - dist(cx, cy - 0.5f);
        float g = std::sqrt(gx * gx + gy * gy);
        float px = d / std::max(g, 1e-6f);
        return std::clamp(0.5f - px, 0.0f, 1.0f);
    }

    // Whether every pixel within `reach` (frame units) of the frame point `p` is wholly inside
    // (+1) or wholly outside (-1); 0 when the edge may pass near. The distances are exact, so
    // they change by at most the distance moved, and a pixel further than `guard` from the edge
    // has its coverage saturated (the slope over one pixel is at most `guard`).
    int Uniform(Vec2 p, float reach, Vec2 half, float guard) const {
        if (kind == Kind::SoftCircle) {
            float r0 = std::min(half.x, half.y);
            float r = p.Length() / r0, dr = reach / r0 + 1e-4f;
            if (r - dr >= 1) return -1;
            if (r + dr <= std::clamp(param, 0.0f, 0.99f)) return 1;
            return 0;
        }
        float d = Distance(p, half);
        if (d >= reach + guard) return -1;
        if (d <= -(reach + guard)) return 1;
        return 0;
    }

    PixelBuffer Rasterise(int w, int h, const Window& win) const override {
        PixelBuffer out(win.width, win.height);  // every pixel is written below
        const Vec2 half = FrameHalf(w, h);
        const float fx = half.x / (w / 2.0f), fy = half.y / (h / 2.0f);
        // Colour by row: its bytes, the alpha byte of a fully covered pixel, and its alpha.
        struct Row {
            std::array<uint8_t, 4> bytes;
            float alpha;
        };
        std::vector<Row> rows(static_cast<size_t>(win.height));
        for (int j = 0; j < win.height; ++j) {
            float cy = h / 2.0f - (win.y + j + 0.5f - kPad);
            Color c = kind == Kind::Gradient ? Color::Lerp(bottom, top, cy / h + 0.5f) : Color::White();
            rows[static_cast<size_t>(j)] = {{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}, c.a};
        }
        // (i, j) below are pixels of the whole picture; the buffer holds the window of it.
        auto pixel = [&](int i, int j) { return out.at(i - win.x, j - win.y); };
        auto row = [&](int j) -> const Row& { return rows[static_cast<size_t>(j - win.y)]; };
        auto span = [&](int i0, int i1, int j, uint8_t alpha) {
            const Row& r = row(j);
            const uint8_t px[4] = {r.bytes[0], r.bytes[1], r.bytes[2], alpha};
            for (uint8_t *p = pixel(i0, j), *end = pixel(i1, j); p < end; p += 4) std::memcpy(p, px, 4);
        };
        auto put = [&](int i, int j, float alpha) {
            const Row& r = row(j);
            uint8_t* p = pixel(i, j);
            p[0] = r.bytes[0];
            p[1] = r.bytes[1];
            p[2] = r.bytes[2];
            p[3] = alpha == 1 ? r.bytes[3] : alpha == 0 ? 0 : Byte(alpha * r.alpha);
        };
        const int i0 = win.x, i1 = win.x + win.width, j0 = win.y, j1 = win.y + win.height;
        if (kind == Kind::Box || kind == Kind::Gradient) {
            // Laid out in pixels, so the content covers whole pixels and the margin none.
            const int c0 = std::clamp(kPad, i0, i1), c1 = std::clamp(kPad + w, i0, i1);
            for (int j = j0; j < j1; ++j) {
                const bool inside = j >= kPad && j < kPad + h;
                span(i0, c0, j, 0);
                span(c0, c1, j, inside ? row(j).bytes[3] : uint8_t{0});
                span(c1, i1, j, 0);
            }
            return out;
        }
        if (kind == Kind::Polygon) {
            std::vector<Vec2> px;
            px.reserve(polygon.size());
            for (Vec2 p : polygon) px.push_back({kPad + w / 2.0f + p.x / fx - i0, kPad + h / 2.0f - p.y / fy - j0});
            PolygonCoverage(px, win.width, win.height, [&](int y, const float* coverage) {
                const Row& r = rows[static_cast<size_t>(y)];
                uint8_t* p = out.at(0, y);
                for (int i = 0; i < win.width; ++i, p += 4) {
                    const float a = coverage[i];
                    p[0] = r.bytes[0];
                    p[1] = r.bytes[1];
                    p[2] = r.bytes[2];
                    p[3] = a >= 1 ? r.bytes[3] : a <= 0 ? 0 : Byte(a * r.alpha);
                }
            });
            return out;
        }
        // Most pixels lie well inside or outside the shape: a block of them is settled by one
        // distance at its centre, blocks the edge may cross are split in four, and only the
        // smallest ones near the edge are worked pixel by pixel.
        const float slope = std::sqrt(fx * fx + fy * fy);
        const float guard = 0.55f * slope + 1e-4f * 2 * std::max(half.x, half.y);
        auto fill = [&](auto& self, int bi0, int bj0, int bi1, int bj1) -> void {
            if (bi0 >= bi1 || bj0 >= bj1) return;
            float cx = (bi0 + bi1) / 2.0f - kPad - w / 2.0f;
            float cy = h / 2.0f - ((bj0 + bj1) / 2.0f - kPad);
            float rx = (bi1 - bi0) / 2.0f * fx, ry = (bj1 - bj0) / 2.0f * fy;
            int inside = Uniform({cx * fx, cy * fy}, std::sqrt(rx * rx + ry * ry), half, guard);
            // A soft circle's falloff is smooth across a whole band: worked pixel by pixel.
            const bool split = kind != Kind::SoftCircle && (bi1 - bi0 > 2 || bj1 - bj0 > 2);
            if (inside == 0 && split) {
                int im = (bi0 + bi1 + 1) / 2, jm = (bj0 + bj1 + 1) / 2;
                self(self, bi0, bj0, im, jm);
                self(self, im, bj0, bi1, jm);
                self(self, bi0, jm, im, bj1);
                self(self, im, jm, bi1, bj1);
                return;
            }
            for (int j = bj0; j < bj1; ++j) {
                if (inside != 0) {
                    span(bi0, bi1, j, inside > 0 ? row(j).bytes[3] : uint8_t{0});
                    continue;
                }
                float py = h / 2.0f - (j + 0.5f - kPad);
                for (int i = bi0; i < bi1; ++i) put(i, j, Alpha(i + 0.5f - kPad - w / 2.0f, py, half, fx, fy));
            }
        };
        constexpr int kBlock = 32;
        for (int bj = j0; bj < j1; bj += kBlock)
            for (int bi = i0; bi < i1; bi += kBlock) fill(fill, bi, bj, std::min(i1, bi + kBlock), std::min(j1, bj + kBlock));
        return out;
    }
};

// A picture from a file, shrunk by area averaging (in premultiplied alpha, so no dark fringes).
class PictureArt final : public SpriteArt {
public:
    explicit PictureArt(PixelBuffer src) : source(std::move(src)) {}
    PixelBuffer source;

    int MaxWidth() const override { return std::min(kMaxLevel, source.width); }
    int MaxHeight() const override { return std::min(kMaxLevel, source.height); }

    PixelBuffer Rasterise(int w, int h, const Window& win) const override {
        PixelBuffer out(win.width, win.height, Color(1, 1, 1, 0));
        float sx = static_cast<float>(source.width) / w, sy = static_cast<float>(source.height) / h;
        for (int j = std::max(0, win.y - kPad); j < std::min(h, win.y + win.height - kPad); ++j) {
            float y0 = j * sy, y1 = (j + 1) * sy;
            for (int i = std::max(0, win.x - kPad); i < std::min(w, win.x + win.width - kPad); ++i) {
                float x0 = i * sx, x1 = (i + 1) * sx;
                double acc[4] = {0, 0, 0, 0}, weight = 0;
                for (int y = static_cast<int>(y0); y < std::min(source.height, static_cast<int>(std::ceil(y1))); ++y) {
                    float wy = std::min(y1, y + 1.0f) - std::max(y0, static_cast<float>(y));
                    for (int x = static_cast<int>(x0); x < std::min(source.width, static_cast<int>(std::ceil(x1))); ++x) {
                        float wx = std::min(x1, x + 1.0f) - std::max(x0, static_cast<float>(x));
                        const uint8_t* s = source.at(x, y);
                        double a = s[3] / 255.0 * wx * wy;
                        acc[0] += s[0] * a;
                        acc[1] += s[1] * a;
                        acc[2] += s[2] * a;
                        acc[3] += a;
                        weight += wx * wy;
                    }
                }
                uint8_t* p = out.at(i + kPad - win.x, j + kPad - win.y);
                if (acc[3] > 1e-9) {
                    for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::clamp(acc[k] / acc[3], 0.0, 255.0));
                    p[3] = static_cast<uint8_t>(std::clamp(acc[3] / std::max(weight, 1e-9) * 255.0 + 0.5, 0.0, 255.0));
                } else {
                    p[3] = 0;
                }
            }
        }
        return out;
    }
};

// Sizes are rounded up to steps of about 9 % (exact when small), so that a sprite drawn at
// slowly changing sizes reuses a few uploads and is never shrunk by more than a step.
int Bucket(float px, int max) {
    int n = std::max(1, static_cast<int>(std::ceil(px - 1e-3f)));
    if (n > 24) {
        float k = std::ceil(std::log2(static_cast<float>(n)) * 8 - 1e-4f);
        n = static_cast<int>(std::ceil(std::exp2(k / 8) - 1e-3f));
    }
    return std::clamp(n, 1, std::max(1, max));
}

std::shared_ptr<SpriteArt> Cached(const std::string& key, const std::function<std::shared_ptr<SpriteArt>()>& make) {
    static std::map<std::string, std::shared_ptr<SpriteArt>> arts;
    auto& slot = arts[key];
    if (!slot) slot = make();
    return slot;
}

// Sprites and their art come from recycled memory: a screen rebuilt in the place of one that
// was dropped makes its sprites in the memory of the old ones.
std::shared_ptr<Sprite> Make(std::shared_ptr<SpriteArt> art, const std::string& name, Vec2 worldSize) {
    auto s = std::allocate_shared<Sprite>(RecycledAllocator<Sprite>{}, std::move(art));
    s->name = name;
    s->worldSize = worldSize;
    return s;
}

std::shared_ptr<SpriteArt> Shape(ShapeArt::Kind kind, float param = 0) {
    auto a = std::allocate_shared<ShapeArt>(RecycledAllocator<ShapeArt>{}, kind);
    a->param = param;
    return a;
}

bool Whole(const Sprite::Window& win, int w, int h) {
    return win.x == 0 && win.y == 0 && win.width == w + 2 * kPad && win.height == h + 2 * kPad;
}

}  // namespace

PixelBuffer Sprite::RasteriseOrLoad(Renderer& renderer, int w, int h, Window window) const {
    ArtCache* disk = renderer.artCache();
    std::string definition = disk ? art_->Definition() : std::string();
    if (definition.empty()) return art_->Rasterise(w, h, window);
    if (!Whole(window, w, h))
        definition += " part " + std::to_string(window.x) + " " + std::to_string(window.y) + " of " +
                      std::to_string(w) + "x" + std::to_string(h);
    PixelBuffer pixels;
    if (disk->Load(definition, window.width, window.height, pixels)) return pixels;
    pixels = art_->Rasterise(w, h, window);
    disk->Store(definition, pixels);
    return pixels;
}

Sprite::Sprite(std::shared_ptr<detail::SpriteArt> art) : art_(std::move(art)) {}

std::shared_ptr<Sprite> Sprite::Circle() {
    return Make(Cached("circle", [] { return Shape(ShapeArt::Kind::Circle); }), "Circle", {1, 1});
}

std::shared_ptr<Sprite> Sprite::SoftCircle(float hardness) {
    hardness = std::clamp(hardness, 0.0f, 0.99f);
    return Make(Cached("soft" + std::to_string(hardness), [=] { return Shape(ShapeArt::Kind::SoftCircle, hardness); }),
                "SoftCircle", {1, 1});
}

std::shared_ptr<Sprite> Sprite::Box() {
    return Make(Cached("box", [] { return Shape(ShapeArt::Kind::Box); }), "Box", {1, 1});
}

std::shared_ptr<Sprite> Sprite::RoundedBox(float radiusFraction) {
    radiusFraction = std::clamp(radiusFraction, 0.0f, 0.5f);
    return Make(Cached("rbox" + std::to_string(radiusFraction),
                       [=] { return Shape(ShapeArt::Kind::RoundedBox, radiusFraction); }),
                "RoundedBox", {1, 1});
}

std::shared_ptr<Sprite> Sprite::Capsule(float aspect) {
    if (!(aspect > 0) || !std::isfinite(aspect)) {
        log::Warn("Sprite: capsule aspect ", aspect, " is not positive; using 1");
        aspect = 1;
    }
    return Make(Cached("capsule", [] { return Shape(ShapeArt::Kind::Capsule); }), "Capsule", {aspect, 1});
}

std::shared_ptr<Sprite> Sprite::Ring(float thickness) {
    thickness = std::clamp(thickness, 0.01f, 1.0f);
    return Make(Cached("ring" + std::to_string(thickness), [=] { return Shape(ShapeArt::Kind::Ring, thickness); }),
                "Ring", {1, 1});
}

std::shared_ptr<Sprite> Sprite::Gradient(Color top, Color bottom) {
    auto a = std::make_shared<ShapeArt>(ShapeArt::Kind::Gradient);
    a->top = top;
    a->bottom = bottom;
    return Make(a, "Gradient", {1, 1});
}

std::shared_ptr<Sprite> Sprite::Polygon(std::span<const Vec2> points) {
    auto finite = [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    const size_t count = static_cast<size_t>(std::count_if(points.begin(), points.end(), finite));
    if (count < 3) {
        log::Warn("Sprite: a polygon needs three points, got ", points.size(), "; using a box");
        return Box();
    }
    Vec2 mn{INFINITY, INFINITY}, mx{-INFINITY, -INFINITY};
    for (Vec2 p : points) {
        if (!finite(p)) continue;
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    Vec2 size{std::max(mx.x - mn.x, 1e-3f), std::max(mx.y - mn.y, 1e-3f)};
    Vec2 center = (mn + mx) * 0.5f;
    auto a = std::allocate_shared<ShapeArt>(RecycledAllocator<ShapeArt>{}, ShapeArt::Kind::Polygon);
    a->polygon.reserve(count);
    for (Vec2 p : points)
        if (finite(p)) a->polygon.push_back(p - center);
    a->polygonHalf = size * 0.5f;
    auto s = Make(a, "Polygon", size);
    s->pivot = {(0 - mn.x) / size.x, (0 - mn.y) / size.y};
    return s;
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& path, float pixelsPerUnit) {
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (!loaded) {
        log::Warn("Sprite: cannot load ", path, ": ", SDL_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        log::Warn("Sprite: cannot convert ", path, ": ", SDL_GetError());
        if (rgba) SDL_FreeSurface(rgba);
        return nullptr;
    }
    PixelBuffer pixels(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4, pixels.at(0, y));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = 100;
    Vec2 size{pixels.width / pixelsPerUnit, pixels.height / pixelsPerUnit};
    return Make(std::make_shared<PictureArt>(std::move(pixels)), path, size);
}

PixelBuffer Sprite::Rasterise(int width, int height) const {
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    return art_->Rasterise(width, height, {0, 0, width + 2 * kPad, height + 2 * kPad});
}

PixelBuffer Sprite::Rasterise(int width, int height, Window window) const {
    width = std::clamp(width, 1, 1 << 16);
    height = std::clamp(height, 1, 1 << 16);
    const int x0 = std::clamp(window.x, 0, width + 2 * kPad), y0 = std::clamp(window.y, 0, height + 2 * kPad);
    const int x1 = std::clamp(window.x + window.width, x0, width + 2 * kPad);
    const int y1 = std::clamp(window.y + window.height, y0, height + 2 * kPad);
    return art_->Rasterise(width, height, {x0, y0, x1 - x0, y1 - y0});
}

const Sprite::Level* Sprite::LevelFor(Renderer& renderer, Vec2 drawnPx) const {
    if (!renderer.isOpen()) return nullptr;
    int w = Bucket(std::fabs(drawnPx.x), art_->MaxWidth());
    int h = Bucket(std::fabs(drawnPx.y), art_->MaxHeight());
    // Large shape art that fits on the screen (a card, a panel) is made at exactly its drawn
    // size: the software renderer blends a picture of the size it shows several times faster
    // than it stretches one.
    constexpr float kExactFrom = 192;  // pixels on the longer side
    const float ax = std::fabs(drawnPx.x), ay = std::fabs(drawnPx.y);
    if (art_->MaxWidth() == SpriteArt::kMaxLevel &&
        art_->MaxHeight() == SpriteArt::kMaxLevel && std::max(ax, ay) >= kExactFrom &&
        ax <= static_cast<float>(renderer.screenWidth()) && ay <= static_cast<float>(renderer.screenHeight())) {
        w = std::max(1, static_cast<int>(std::ceil(ax - 1e-3f)));
        h = std::max(1, static_cast<int>(std::ceil(ay - 1e-3f)));
    }
    auto& levels = art_->levels;
    long now = renderer.framesRendered();
    auto it = levels.find({w, h});
    if (it != levels.end() && it->second.texture.valid()) {
        it->second.lastUsed = now;
        return &it->second;
    }
    // A level made for a somewhat larger size serves as well, drawn down by the renderer's
    // filter: a zoom or a resize then rasterises once every few steps, not at every one.
    constexpr float kReuse = 1.45f;     // at most this much larger on either side
    constexpr float kSameShape = 1.12f; // art that keeps its corners needs both sides scaled alike
    Level* best = nullptr;
    for (auto& [size, l] : levels) {
        if (!l.texture.valid() || size.first < w || size.second < h) continue;
        float sx = static_cast<float>(size.first) / w, sy = static_cast<float>(size.second) / h;
        if (sx > kReuse || sy > kReuse) continue;
        if (!art_->StretchesFreely() && std::max(sx, sy) > kSameShape * std::min(sx, sy)) continue;
        if (!best || size.first * size.second < best->contentWidth * best->contentHeight) best = &l;
    }
    if (best) {
        best->lastUsed = now;
        return best;
    }
    // Art asked for larger than before is growing (a zoom, a resize): its new level is made a
    // step larger than asked, so that the next steps reuse it.
    constexpr float kHeadroom = 1.1f;
    bool growing = false;
    for (auto& [size, l] : levels) growing |= l.texture.valid() && size.first < w && size.second < h;
    if (growing && (w > 24 || h > 24)) {
        w = Bucket(std::fabs(drawnPx.x) * kHeadroom, art_->MaxWidth());
        h = Bucket(std::fabs(drawnPx.y) * kHeadroom, art_->MaxHeight());
        it = levels.find({w, h});
        if (it != levels.end() && it->second.texture.valid()) {
            it->second.lastUsed = now;
            return &it->second;
        }
    }
    if (it == levels.end() && levels.size() >= SpriteArt::kMaxLevels) {
        // Forget the least recently drawn size, and any left over from a closed renderer.
        auto oldest = levels.begin();
        for (auto l = levels.begin(); l != levels.end(); ++l) {
            if (!l->second.texture.valid()) { oldest = l; break; }
            if (l->second.lastUsed < oldest->second.lastUsed) oldest = l;
        }
        levels.erase(oldest);
    }
    Level level;
    PixelBuffer art = RasteriseOrLoad(renderer, w, h, {0, 0, w + 2 * kPad, h + 2 * kPad});
    constexpr int kKeepFrom = 192 * 192;  // content texels; the renderer tints a copy of larger art
    if (w * h >= kKeepFrom) level.pixels = art;
    level.texture = renderer.CreateTexture(std::move(art));
    if (!level.texture.valid()) return nullptr;
    level.contentWidth = w;
    level.contentHeight = h;
    level.lastUsed = now;
    auto& slot = levels[{w, h}];
    slot = std::move(level);
    return &slot;
}

}  // namespace sk
