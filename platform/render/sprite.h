// A picture to draw: art made by code (shapes in white, so that tints colour them) or loaded
// from a BMP file, with its size in world units and its pivot. The art is rasterised lazily,
// at the resolution it is drawn at, so edges stay smooth at any size; making a sprite needs no
// renderer. Sprites are shared: hold them as std::shared_ptr<Sprite>.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/pixel_buffer.h"
#include "platform/render/texture.h"

namespace sk {

class Renderer;
namespace detail { class SpriteArt; }

class Sprite {
public:
    static std::shared_ptr<Sprite> Circle();
    // A disc whose alpha falls off towards the rim; `hardness` 0..1 is the solid part of the radius.
    static std::shared_ptr<Sprite> SoftCircle(float hardness = 0);
    static std::shared_ptr<Sprite> Box();
    // Corner radius as a fraction (0..0.5) of the drawn smaller side; corners stay round when stretched.
    static std::shared_ptr<Sprite> RoundedBox(float radiusFraction = 0.2f);
    // A stadium `aspect` (width / height) times as wide as tall; its ends stay round when stretched.
    static std::shared_ptr<Sprite> Capsule(float aspect = 0.25f);
    // A filled simple polygon; `points` in world units around the pivot (the point 0,0).
    static std::shared_ptr<Sprite> Polygon(std::span<const Vec2> points);
    static std::shared_ptr<Sprite> Polygon(std::initializer_list<Vec2> points) { return Polygon({points.begin(), points.size()}); }
    // A circle outline; `thickness` is a fraction (0..1) of the radius.
    static std::shared_ptr<Sprite> Ring(float thickness = 0.15f);
    // A box shaded from `top` to `bottom` (these colours are multiplied by the tint).
    static std::shared_ptr<Sprite> Gradient(Color top, Color bottom);
    // A BMP picture; `pixelsPerUnit` sets its world size. Null with a logged line on failure.
    static std::shared_ptr<Sprite> FromFile(const std::string& path, float pixelsPerUnit = 100);

    std::string name;
    Vec2 worldSize{1, 1};           // world units at scale 1
    Vec2 pivot{0.5f, 0.5f};         // 0..1 across the sprite from its lower-left corner

    // Texels of transparent margin kept around the art so that rotated edges filter smoothly.
    static constexpr int kPad = 2;

    // A part of the picture, margins included, in its pixels from the top-left corner.
    struct Window {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator<(const Window& o) const {
            return std::tie(x, y, width, height) < std::tie(o.x, o.y, o.width, o.height);
        }
    };

    // The art with its content `width` x `height` pixels plus kPad margin on each side.
    PixelBuffer Rasterise(int width, int height) const;
    // Only the part `window` of that picture (clipped to it), made without the rest.
    PixelBuffer Rasterise(int width, int height, Window window) const;

    // An uploaded copy of the art for drawing its content at `drawnPx` pixels: the texture holds
    // kPad margin around content of contentWidth x contentHeight texels. Null while closed.
    struct Level {
        Texture texture;
        int contentWidth = 0, contentHeight = 0;
        long lastUsed = 0;
        PixelBuffer pixels;             // a large level's art (RGBA), for tinted copies
        // The renderer's copies with a tint multiplied in (a card and its shadow share a level).
        struct Tinted {
            Texture texture;
            uint32_t tint = 0;
            long lastUsed = 0;
        };
        mutable std::array<Tinted, 4> tinted;
    };
    const Level* LevelFor(Renderer& renderer, Vec2 drawnPx) const;
    // The part `window` of the art at content `w` x `h`, from the renderer's art cache when it
    // is kept there, else rasterised (and kept).
    PixelBuffer RasteriseOrLoad(Renderer& renderer, int w, int h, Window window) const;

    explicit Sprite(std::shared_ptr<detail::SpriteArt> art);
    const std::shared_ptr<detail::SpriteArt>& art() const { return art_; }

private:
    std::shared_ptr<detail::SpriteArt> art_;
};

}  // namespace sk
