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
#include "platform/render/renderer.h"

namespace sk {

namespace detail {

// The picture behind one or more sprites, and its uploaded copies by content size.
class SpriteArt {
public:
    virtual ~SpriteArt() = default;
    // Content `w` x `h` plus Sprite::kPad margin on every side.
    virtual PixelBuffer Rasterise(int w, int h) const = 0;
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

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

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
    static constexpr int kRasterVersion = 1;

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
        // Distance in pixels from the distance in the frame and its slope.
        auto dist = [&](float x, float y) { return Distance({x * fx, y * fy}, half); };
        float d = dist(cx, cy);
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

    PixelBuffer Rasterise(int w, int h) const override {
        PixelBuffer out(w + 2 * kPad, h + 2 * kPad);  // every pixel is written below
        const Vec2 half = FrameHalf(w, h);
        const float fx = half.x / (w / 2.0f), fy = half.y / (h / 2.0f);
        // Colour by row: its bytes, the alpha byte of a fully covered pixel, and its alpha.
        struct Row {
            std::array<uint8_t, 4> bytes;
            float alpha;
        };
        std::vector<Row> rows(static_cast<size_t>(out.height));
        for (int j = 0; j < out.height; ++j) {
            float cy = h / 2.0f - (j + 0.5f - kPad);
            Color c = kind == Kind::Gradient ? Color::Lerp(bottom, top, cy / h + 0.5f) : Color::White();
            rows[static_cast<size_t>(j)] = {{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}, c.a};
        }
        auto put = [&](int i, int j, float alpha) {
            const Row& row = rows[static_cast<size_t>(j)];
            uint8_t* p = out.at(i, j);
            p[0] = row.bytes[0];
            p[1] = row.bytes[1];
            p[2] = row.bytes[2];
            p[3] = alpha == 1 ? row.bytes[3] : alpha == 0 ? 0 : Byte(alpha * row.alpha);
        };
        // Most pixels lie well inside or outside the shape: a block of them is settled by one
        // distance at its centre, blocks the edge may cross are split in four, and only the
        // smallest ones near the edge are worked pixel by pixel.
        const float slope = std::sqrt(fx * fx + fy * fy);
        const float guard = 0.55f * slope + 1e-4f * 2 * std::max(half.x, half.y);
        auto fill = [&](auto& self, int i0, int j0, int i1, int j1) -> void {
            if (i0 >= i1 || j0 >= j1) return;
            float cx = (i0 + i1) / 2.0f - kPad - w / 2.0f;
            float cy = h / 2.0f - ((j0 + j1) / 2.0f - kPad);
            float rx = (i1 - i0) / 2.0f * fx, ry = (j1 - j0) / 2.0f * fy;
            int inside = Uniform({cx * fx, cy * fy}, std::sqrt(rx * rx + ry * ry), half, guard);
            if (inside == 0 && (i1 - i0 > 2 || j1 - j0 > 2)) {
                int im = (i0 + i1 + 1) / 2, jm = (j0 + j1 + 1) / 2;
                self(self, i0, j0, im, jm);
                self(self, im, j0, i1, jm);
                self(self, i0, jm, im, j1);
                self(self, im, jm, i1, j1);
                return;
            }
            for (int j = j0; j < j1; ++j) {
                if (inside != 0) {
                    const Row& row = rows[static_cast<size_t>(j)];
                    uint8_t px[4] = {row.bytes[0], row.bytes[1], row.bytes[2], inside > 0 ? row.bytes[3] : uint8_t{0}};
                    for (uint8_t* p = out.at(i0, j); p < out.at(i1, j); p += 4) std::memcpy(p, px, 4);
                    continue;
                }
                float py = h / 2.0f - (j + 0.5f - kPad);
                for (int i = i0; i < i1; ++i) put(i, j, Alpha(i + 0.5f - kPad - w / 2.0f, py, half, fx, fy));
            }
        };
        constexpr int kBlock = 32;
        for (int j0 = 0; j0 < out.height; j0 += kBlock)
            for (int i0 = 0; i0 < out.width; i0 += kBlock)
                fill(fill, i0, j0, std::min(out.width, i0 + kBlock), std::min(out.height, j0 + kBlock));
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

    PixelBuffer Rasterise(int w, int h) const override {
        PixelBuffer out(w + 2 * kPad, h + 2 * kPad, Color(1, 1, 1, 0));
        float sx = static_cast<float>(source.width) / w, sy = static_cast<float>(source.height) / h;
        for (int j = 0; j < h; ++j) {
            float y0 = j * sy, y1 = (j + 1) * sy;
            for (int i = 0; i < w; ++i) {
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
                uint8_t* p = out.at(i + kPad, j + kPad);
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

}  // namespace

PixelBuffer Sprite::RasteriseOrLoad(Renderer& renderer, int w, int h) const {
    ArtCache* disk = renderer.artCache();
    std::string definition = disk ? art_->Definition() : std::string();
    if (definition.empty()) return art_->Rasterise(w, h);
    PixelBuffer pixels;
    if (disk->Load(definition, w + 2 * kPad, h + 2 * kPad, pixels)) return pixels;
    pixels = art_->Rasterise(w, h);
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
    return art_->Rasterise(std::clamp(width, 1, 4096), std::clamp(height, 1, 4096));
}

const Sprite::Level* Sprite::LevelFor(Renderer& renderer, Vec2 drawnPx) const {
    if (!renderer.isOpen()) return nullptr;
    int w = Bucket(std::fabs(drawnPx.x), art_->MaxWidth());
    int h = Bucket(std::fabs(drawnPx.y), art_->MaxHeight());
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
    level.texture = renderer.CreateTexture(RasteriseOrLoad(renderer, w, h));
    if (!level.texture.valid()) return nullptr;
    level.contentWidth = w;
    level.contentHeight = h;
    level.lastUsed = now;
    auto& slot = levels[{w, h}];
    slot = std::move(level);
    return &slot;
}

}  // namespace sk
