// The drawing service: one SDL window (or, headless, an offscreen surface) and the low-level
// draw calls the world components and the interface layer share. Coordinates are screen
// pixels with the origin at the bottom-left and y up; angles are degrees counter-clockwise.
// Fetch it with Engine::Current().GetSystem<Renderer>(); the main loop calls Render() once per
// frame after Engine::Frame.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/pixel_buffer.h"
#include "platform/render/rect.h"
#include "platform/render/sprite.h"
#include "platform/render/text_align.h"
#include "platform/render/texture.h"
#include "platform/scene/system.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

namespace sk {

class ArtCache;
struct Mesh;
class Sprite;
class TextCache;

struct RenderConfig {
    bool headless = false;          // no window: draw into an offscreen surface of width x height
    int width = 1280, height = 720; // pixels; the window's starting size
    std::string title = "Skirmora";
    bool resizable = true;
    std::string artCacheFolder;     // rasterised shape art is kept here between runs; empty: not kept
    // Headless only: upright sprites are made at exactly the size they are drawn, only the part
    // on the screen, and drawn unscaled, each time: the cheapest way to draw one frame (a
    // headless screenshot), but a moving picture would make its art anew every frame.
    bool exactArt = false;
};

// How DrawText lays a string out around its position.
struct TextStyle {
    float pixelSize = 24;           // em size in pixels (rounded to a whole font size)
    Color color = Color::White();
    HAlign h = HAlign::Center;      // which edge (or the middle) of the text block is at the position
    VAlign v = VAlign::Middle;
    bool bold = false;
    float rotation = 0;             // degrees about the position
    float wrapWidth = 0;            // pixels; wraps words at this width when > 0 ("\n" always breaks)
    float outline = 0;              // outline thickness in pixels, 0 for none
    Color outlineColor = Color::Black();
};

// Identifies a registered overlay drawer.
using OverlayId = int;

class Renderer final : public System {
public:
    Renderer();
    ~Renderer() override;

    // Opens the window (or the offscreen surface); false with a logged line on failure.
    // Opening again first closes what was open.
    bool Open(const RenderConfig& config);
    void Close();
    // Fills the desktop with the window, or gives it back its size; nothing without a window.
    void SetFullscreen(bool on);
    bool isOpen() const { return renderer_ != nullptr; }
    bool headless() const { return config_.headless; }

    int screenWidth() const;        // pixels; the configured size while closed
    int screenHeight() const;
    SDL_Window* window() const { return window_; }          // null when headless or closed
    SDL_Renderer* sdlRenderer() const { return renderer_; } // null when closed

    // Draws and shows one frame: clear with the main camera's background, the world as the main
    // camera sees it, then the overlays. Does nothing while closed.
    void Render();
    // Writes the last frame as a PNG; false with a logged line on failure.
    bool SaveScreenshot(const std::string& path);
    // The last frame's pixels (top row first); false when closed.
    bool ReadPixels(PixelBuffer& out);
    long framesRendered() const { return framesRendered_; }
    // Seconds the last Render() spent issuing its draw calls, before the driver presented them.
    double lastDrawSeconds() const { return lastDrawSeconds_; }
    // Seconds the last Render() spent presenting: a software renderer does its drawing there.
    double lastPresentSeconds() const { return lastPresentSeconds_; }
    // Screens' worth of pixels the last frame's draw calls covered (the clear not counted).
    double lastOverdraw() const { return lastOverdraw_; }
    // Whether the renderer says presenting waits for the display's refresh (SDL's software
    // renderer may say so without a window that can); without it the loop paces itself.
    bool presentWaitsForVsync() const { return vsync_; }
    // The display's refresh rate in frames a second (60 when unknown or headless).
    int displayRefreshRate() const;

    // Screen-space drawers run after the world, lower `order` first, then in registration order.
    OverlayId AddOverlay(int order, std::function<void(Renderer&)> draw);
    void RemoveOverlay(OverlayId id);

    // ---- Draw calls, for world renderers and overlays while Render() runs (ignored while closed).
    // A texture centred at `center`, `size` pixels, rotated about its centre, tinted.
    void DrawTexture(const Texture& tex, Vec2 center, Vec2 size, float rotationDeg = 0,
                     Color tint = Color::White(), bool flipX = false, bool flipY = false);
    // Part of a texture (`source` in texels, origin top-left as stored) into an upright rectangle.
    void DrawTexturePart(const Texture& tex, Rect source, Rect dest, Color tint = Color::White());
    // A sprite's art (made at the needed resolution) with its content filling `size` pixels.
    void DrawSprite(const Sprite& sprite, Vec2 center, Vec2 size, float rotationDeg = 0,
                    Color tint = Color::White(), bool flipX = false, bool flipY = false);
    void FillRect(Rect r, Color c);
    void DrawRectOutline(Rect r, Color c, float width = 1);
    // A thick line (anti-aliased edges); `width` in pixels.
    void DrawLine(Vec2 a, Vec2 b, float width, Color c);
    // A polyline with per-point widths and colours (either may hold a single value for all).
    void DrawPolyline(const std::vector<Vec2>& points, const std::vector<float>& widths,
                      const std::vector<Color>& colors, bool loop = false);
    // A filled simple polygon (convex or not, either winding), anti-aliased edges.
    void DrawPolygon(const std::vector<Vec2>& points, Color c);
    void DrawCircle(Vec2 center, float radius, Color c);
    // Text in the DejaVu Sans fonts. `position` is the anchor point chosen by the alignment.
    void DrawText(const std::string& text, Vec2 position, const TextStyle& style);
    void DrawText(const std::string& text, Vec2 position, float pixelSize, Color color,
                  HAlign h = HAlign::Center, VAlign v = VAlign::Middle, bool bold = false);
    // Size in pixels of the text block DrawText would draw (works while closed, from font metrics).
    Vec2 MeasureText(const std::string& text, float pixelSize, bool bold = false, float wrapWidth = 0);

    // Clipping: later draws are limited to `r` intersected with the current clip.
    void PushClip(Rect r);
    void PopClip();

    // Uploads a picture; an invalid texture (and a logged line) on failure or while closed.
    // Taken by value: its memory is reused for the upload.
    Texture CreateTexture(PixelBuffer pixels);
    // Where rasterised art is kept between runs; null when the configuration names no folder.
    ArtCache* artCache() const { return artCache_.get(); }
    // Lifetime token of the current SDL renderer; textures made before a reopen turn invalid.
    std::weak_ptr<void> token() const { return token_; }

    // Screen pixels (y up) to SDL's top-left coordinates and back.
    float ToSdlY(float y) const { return static_cast<float>(screenHeight()) - y; }

private:
    void DrawFrame();
    void ApplyClip();
    SDL_Rect ClipRect() const;  // the current clip in SDL's coordinates (the screen when none)
    // DrawSprite with art made for this draw alone (RenderConfig::exactArt); false when the
    // sprite is turned or too large for it and goes the usual way.
    bool DrawSpriteExactly(const Sprite& sprite, Vec2 center, Vec2 size, float rotationDeg, Color tint);

    // A large level's art with `tint` multiplied in, remade when the tint changes.
    const Texture& TintedCopy(const Sprite::Level& level, Color tint);

    RenderConfig config_;
    std::vector<uint8_t> tintScratch_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;   // headless target
    void* headlessPixels_ = nullptr;   // its pixels, mapped here
    size_t headlessBytes_ = 0;
    std::shared_ptr<int> token_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<ArtCache> artCache_;
    bool videoStarted_ = false;
    long framesRendered_ = 0;
    double lastDrawSeconds_ = 0;
    double lastPresentSeconds_ = 0;
    double drawnPixels_ = 0;        // this frame's draw area so far
    double lastOverdraw_ = 0;
    bool vsync_ = false;
    void CountDrawn(float x, float y, float w, float h);  // SDL coordinates, clipped to the screen
    void CountDrawn(const Mesh& mesh);                      // its bounding box

    struct Overlay {
        OverlayId id;
        int order;
        std::function<void(Renderer&)> draw;
    };
    std::vector<Overlay> overlays_;
    OverlayId nextOverlay_ = 1;
    std::vector<Rect> clips_;
};

}  // namespace sk
