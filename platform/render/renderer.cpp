/*
 * Draws frames through SDL, into a window or, when headless, onto a surface in plain memory. Open
 * must succeed before anything can be drawn; Render then clears, draws the world through the main
 * camera, runs the overlays in ascending order and presents. Shapes become meshes or filled
 * rectangles, while sprites and text end in DrawTexture, except where DrawSpriteExactly blits
 * straight onto the headless surface. Callers give y-up pixels, which are turned to SDL's y-down
 * at the last step. The clip stack, the draw blend mode and the frame counter are shared by these
 * paths, so a method that changes one has to restore it.
 */
#include "platform/render/renderer.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/render/argb_pixels.h"
#include "platform/render/art_cache.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/png_writer.h"
#include "platform/render/screen_crop.h"
#include "platform/render/sprite.h"
#include "platform/render/text_cache.h"
#include "platform/render/world_renderer.h"

namespace sk {

namespace {

// Clamping comes before the conversion, as a value above 1 would otherwise not fit in a byte.
// Rounds to nearest: 0.5 gives 127.5 and so 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// How far in from the edges a picture turns wholly opaque (a box's anti-aliased rim, a
// sprite's margin), up to a few texels; -1 when its inside is not. With `white`, opaque white.
int OpaqueInset(const PixelBuffer& p, bool white) {
    constexpr int kMostInset = Sprite::kPad + 2;
    // Tries ever smaller inner rectangles. A 10x10 picture with a translucent one-pixel rim fails
    // at 0 and passes at 1, so 1 is returned; a hole in the middle fails at each step and ends in
    // -1.
    for (int k = 0; k <= kMostInset; ++k) {
        // Nothing would be left inside at this inset, and an empty rectangle must not count as
        // opaque.
        if (p.width <= 2 * k || p.height <= 2 * k) return -1;
        bool opaque = true;
        for (int y = k; y < p.height - k && opaque; ++y) {
            const uint8_t* px = p.rgba.data() + (static_cast<size_t>(y) * p.width + k) * 4;
            for (int x = k; x < p.width - k; ++x, px += 4)
                if (px[3] != 255 || (white && (px[0] & px[1] & px[2]) != 255)) {
                    opaque = false;
                    break;
                }
        }
        if (opaque) return k;
    }
    return -1;
}

}  // namespace

Renderer::Renderer() : text_(std::make_unique<TextCache>()) {}

// Close still uses the text cache to drop its textures, so the cache itself goes after it.
Renderer::~Renderer() {
    Close();
    text_.reset();
}

// Can be called again on an open renderer: the former window, surface and textures are released
// first. Failures after something was acquired go through Close, so a false return leaves nothing
// half open. Sizes below 1 are raised to 1.
bool Renderer::Open(const RenderConfig& config) {
    Close();
    config_ = config;
    config_.width = std::max(1, config_.width);
    config_.height = std::max(1, config_.height);
    if (config_.headless) {
        // Software rendering into a plain surface needs no video subsystem. Its pixels are
        // zeroed pages straight from the system that stay untouched until a frame is drawn: a
        // run that saves no picture never pays for the megabytes of its surface.
        const int pitch = config_.width * 4;
        // Kept because munmap in Close needs the same length again. A 1920x1080 surface has a
        // pitch of 7680 and takes 8,294,400 bytes.
        headlessBytes_ = static_cast<size_t>(pitch) * static_cast<size_t>(config_.height);
        headlessPixels_ = mmap(nullptr, headlessBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // mmap reports failure with MAP_FAILED, which is not null; turning it into null lets the
        // checks here and in Close work.
        if (headlessPixels_ == MAP_FAILED) headlessPixels_ = nullptr;
        if (headlessPixels_)
            surface_ = SDL_CreateRGBSurfaceWithFormatFrom(headlessPixels_, config_.width, config_.height, 32, pitch,
                                                          SDL_PIXELFORMAT_ARGB8888);
        // Covers both a failed mapping and a failed wrapping, since the surface stays null after
        // either.
        if (!surface_) {
            log::Error("Renderer: cannot make a ", config_.width, "x", config_.height, " surface: ", SDL_GetError());
            Close();
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            log::Error("Renderer: no software renderer: ", SDL_GetError());
            Close();
            return false;
        }
    } else {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                log::Error("Renderer: video does not start: ", SDL_GetError());
                return false;
            }
            // Remembers that this object started the video subsystem, so that Close shuts it down
            // only then and leaves it running for whoever else started it.
            videoStarted_ = true;
        }
        Uint32 flags = SDL_WINDOW_SHOWN | (config_.resizable ? SDL_WINDOW_RESIZABLE : 0);
        window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   config_.width, config_.height, flags);
        if (!window_) {
            log::Error("Renderer: cannot open a window: ", SDL_GetError());
            Close();
            return false;
        }
        // SDL's software renderer draws into the window's surface, which SDL would otherwise back
        // with an OpenGL texture: a GL driver loaded (tens of megabytes, and time) only to copy
        // pixels that X can take directly. The environment may still ask for it.
        auto plainSurface = [] { SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT); };
        // Naming a driver turns SDL's command batching off unless asked for; the game's draw
        // calls then wait on the drawing itself. Queued, they are drawn when the frame is shown.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_DEFAULT);
        const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        if (driver && SDL_strcasecmp(driver, "software") == 0) plainSurface();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            log::Warn("Renderer: no accelerated renderer (", SDL_GetError(), "); drawing in software");
            plainSurface();
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            log::Error("Renderer: no renderer for the window: ", SDL_GetError());
            Close();
            return false;
        }
    }
    // Plain fills and untextured geometry use this renderer-wide mode. Translucent rectangles and
    // the fading rims of meshes depend on it, so code that switches it off has to put it back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo vsyncInfo{};
    // Asks what the renderer really does instead of trusting the request: the software fallback
    // above is created without vsync.
    vsync_ = SDL_GetRendererInfo(renderer_, &vsyncInfo) == 0 && (vsyncInfo.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (config_.artCacheFolder.empty()) artCache_.reset();
    else artCache_ = std::make_unique<ArtCache>(config_.artCacheFolder);
    // Textures made from here on carry this token; Close drops it, which marks them invalid
    // together with the renderer that owned them.
    token_ = std::make_shared<int>(0);
    clips_.clear();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    log::Info("Renderer: ", config_.headless ? "headless " : "", screenWidth(), "x", screenHeight(), " (",
              info.name ? info.name : "?", ")");
    return true;
}

// Does nothing without a window. The desktop variant keeps the display's mode, so the output size
// may change, and screenWidth and screenHeight pick that up on their next call.
void Renderer::SetFullscreen(bool on) {
    if (window_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log::Warn("Renderer: cannot switch fullscreen: ", SDL_GetError());
}

// The order matters: textures go before the renderer that owns them, the renderer before the
// window or surface it draws into, and the surface before the memory it borrows. Each handle is
// cleared after its release, so calling this twice, as Open and the destructor may, does no harm.
void Renderer::Close() {
    if (text_) text_->ClearTextures();
    token_.reset();  // textures made so far turn invalid; SDL frees them with the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (headlessPixels_) munmap(headlessPixels_, headlessBytes_);  // the surface only borrowed them
    headlessPixels_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
    clips_.clear();
}

// Falls back to 60 when headless, when SDL cannot tell the mode, or when it reports a rate of 0,
// which means unspecified.
int Renderer::displayRefreshRate() const {
    SDL_DisplayMode mode{};
    if (window_) {
        int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
            return mode.refresh_rate;
    }
    return 60;
}

// Adds the on-screen part of a rectangle in SDL's y-down pixels. A 100x100 one at x = -20, y = 0
// adds 80 * 100 = 8000. Overlapping draws add up, which is what makes the total a measure of
// overdraw; the clip stack is not taken into account.
void Renderer::CountDrawn(float x, float y, float w, float h) {
    float x0 = std::max(x, 0.0f), y0 = std::max(y, 0.0f);
    float x1 = std::min(x + w, static_cast<float>(screenWidth())), y1 = std::min(y + h, static_cast<float>(screenHeight()));
    if (x1 > x0 && y1 > y0) drawnPixels_ += static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0);
}

// Counts the mesh's bounding box, not its triangles, so a thin diagonal line weighs as much as the
// rectangle around it.
void Renderer::CountDrawn(const Mesh& mesh) {
    if (mesh.positions.empty()) return;
    Vec2 mn = mesh.positions.front(), mx = mn;
    for (Vec2 p : mesh.positions) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // With y up the largest y is the top edge, which is the corner the other overload expects.
    CountDrawn(mn.x, ToSdlY(mx.y), mx.x - mn.x, mx.y - mn.y);
}

// Asks the renderer each time, so a resized window is followed at once; the configured size serves
// only while there is no usable answer.
int Renderer::screenWidth() const {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0) return w;
    return config_.width;
}

int Renderer::screenHeight() const {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && h > 0) return h;
    return config_.height;
}

// ---- Frames

void Renderer::DrawFrame() {
    // Clips left over from the last frame, or from a push that was not popped, must not cut into
    // this one.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    Camera* camera = Camera::main();
    SDL_Color bg = ToSdl(camera ? camera->backgroundColor : Color::Black());
    // Alpha is fixed at 255, so the frame is opaque whatever alpha the camera's background has.
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    // Reset after the clear, so the background itself is not part of the overdraw figure.
    drawnPixels_ = 0;
    if (camera) WorldRenderer::DrawAll(*this, *camera);
    // A drawer may add or remove overlays; run over a copy.
    std::vector<Overlay> overlays = overlays_;
    // Because of the copy, an overlay removed by an earlier drawer still runs in this frame, and
    // one added now first shows in the next.
    for (const Overlay& o : overlays) {
        if (o.draw) o.draw(*this);
        // An overlay that leaves clips pushed would otherwise clip the overlays drawn after it.
        if (!clips_.empty()) {
            clips_.clear();
            ApplyClip();
        }
    }
    // Average times a pixel was drawn: one full-screen picture plus a panel over half the screen
    // gives 1.5.
    lastOverdraw_ = drawnPixels_ / (static_cast<double>(screenWidth()) * static_cast<double>(screenHeight()));
}

// Draw time and present time are measured apart. With batching on, the first may hold little more
// than the queueing, while the second includes the drawing itself and any wait for vsync.
void Renderer::Render() {
    if (!renderer_) return;
    auto begin = std::chrono::steady_clock::now();
    DrawFrame();
    auto drawn = std::chrono::steady_clock::now();
    lastDrawSeconds_ = std::chrono::duration<double>(drawn - begin).count();
    SDL_RenderPresent(renderer_);
    lastPresentSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - drawn).count();
    // This counter is also the clock of the caches: tinted copies note it as their last use, and
    // the text cache is trimmed by it, after the frame's own text has been drawn.
    ++framesRendered_;
    text_->Trim(framesRendered_);
}

// Replaces `out` with a picture of the screen's size. RGBA32 names a byte order, not a packed
// integer, so the bytes match PixelBuffer on either endianness. After a failed read `out` holds a
// blank picture, while without a renderer it is left as it was.
bool Renderer::ReadPixels(PixelBuffer& out) {
    if (!renderer_) return false;
    int w = screenWidth(), h = screenHeight();
    out = PixelBuffer(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        log::Error("Renderer: cannot read pixels: ", SDL_GetError());
        return false;
    }
    return true;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    if (!renderer_) {
        log::Error("Renderer: no screenshot (", path, "): the renderer is not open");
        return false;
    }
    // A window's back buffer is undefined after presenting, so the frame is drawn again
    // (drawing changes no game state); the offscreen surface still holds it.
    if (!config_.headless || framesRendered_ == 0) DrawFrame();
    PixelBuffer pixels;
    if (!ReadPixels(pixels)) return false;
    paths::EnsureFolder(paths::FolderOf(path));
    if (!WritePng(path, pixels, /*opaque=*/true)) return false;  // the screen is opaque
    log::Info("Renderer: screenshot written to ", path);
    return true;
}

// Keeps the list sorted by order. The upper bound puts a newcomer behind those of equal order:
// with 0, 10, 10 present, another 10 goes last and a 5 goes between 0 and the first 10, so equals
// are drawn in the order they were added.
OverlayId Renderer::AddOverlay(int order, std::function<void(Renderer&)> draw) {
    OverlayId id = nextOverlay_++;
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const Overlay& e) { return o < e.order; });
    overlays_.insert(at, Overlay{id, order, std::move(draw)});
    return id;
}

// An id that is not in the list removes nothing.
void Renderer::RemoveOverlay(OverlayId id) {
    overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(), [id](const Overlay& o) { return o.id == id; }),
                    overlays_.end());
}

// ---- Textures

Texture Renderer::CreateTexture(PixelBuffer pixels) {
    if (!renderer_ || pixels.empty()) return {};
    // Held in the target's own pixel order, for which SDL's software blending has fast paths.
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         pixels.width, pixels.height);
    if (!tex) {
        log::Error("Renderer: cannot make a ", pixels.width, "x", pixels.height, " texture: ", SDL_GetError());
        return {};
    }
    // Both insets are measured while the buffer is still in RGBA order, which is how OpaqueInset
    // reads it; the conversion below rewrites the bytes in place. White texels have to be opaque
    // as well, so the second search is skipped when the first finds none.
    const int inset = OpaqueInset(pixels, false);
    const int plainInset = inset >= 0 ? OpaqueInset(pixels, true) : -1;
    ToArgbPixels(pixels.rgba.data(), pixels.rgba.size() / 4, Color::White(), pixels.rgba.data());  // in place: ours
    SDL_UpdateTexture(tex, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    Texture out(tex, pixels.width, pixels.height, token_);
    out.SetOpaqueInset(inset, plainInset);
    return out;
}

// Returns the level's picture with the tint already multiplied into its texels, from a small set
// of slots in the level. A slot with the same tint is reused as it is; otherwise one is refilled.
// The reference points into the slot, so a later call with another tint may change what it shows.
const Texture& Renderer::TintedCopy(const Sprite::Level& level, Color tint) {
    const SDL_Color c = ToSdl(tint);
    // The tint is compared as four bytes, so colours that round to the same bytes share a copy.
    // Opaque red packs to 0xFF0000FF.
    const uint32_t key = (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
    const PixelBuffer& art = level.pixels;
    if (art.empty()) return level.texture;
    Sprite::Level::Tinted* slot = &level.tinted[0];
    for (Sprite::Level::Tinted& t : level.tinted) {
        if (t.texture.valid() && t.tint == key) {
            t.lastUsed = framesRendered_;
            return t.texture;
        }
        // A free slot wins over a used one; when all are taken, the one unused for the longest is
        // overwritten.
        if (!t.texture.valid() || (slot->texture.valid() && t.lastUsed < slot->lastUsed)) slot = &t;
    }
    tintScratch_.resize(art.rgba.size());
    ToArgbPixels(art.rgba.data(), art.rgba.size() / 4, Color::Bytes(c.r, c.g, c.b, c.a), tintScratch_.data());
    // A slot whose texture already has the right size keeps it and only gets new texels, which
    // saves creating one for each change of tint.
    if (!slot->texture.valid() || slot->texture.width() != art.width || slot->texture.height() != art.height) {
        SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, art.width,
                                             art.height);
        if (!tex) return level.texture;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        slot->texture = Texture(tex, art.width, art.height, token_);
    }
    SDL_UpdateTexture(slot->texture.sdl(), nullptr, tintScratch_.data(), art.width * 4);
    slot->tint = key;
    slot->lastUsed = framesRendered_;
    return slot->texture;
}

// Draws the whole texture centred on a y-up point. Upright quads are cropped to the screen and may
// become a plain fill or a copy; turned ones go to SDL whole.
void Renderer::DrawTexture(const Texture& tex, Vec2 center, Vec2 size, float rotationDeg, Color tint,
                           bool flipX, bool flipY) {
    SDL_Texture* t = tex.sdl();
    if (!renderer_ || !t || tint.a <= 0) return;
    // A negative size means mirrored. Toggling the flag instead of setting it lets a negative size
    // and a requested flip cancel out.
    if (size.x < 0) { size.x = -size.x; flipX = !flipX; }
    if (size.y < 0) { size.y = -size.y; flipY = !flipY; }
    if (size.x <= 0 || size.y <= 0) return;
    // Off-screen quads cost the software renderer a lot for nothing.
    float reach = 0.5f * std::sqrt(size.x * size.x + size.y * size.y);
    // The reach is half the diagonal, a radius that holds at any rotation: a 30x40 quad reaches 25
    // pixels from its centre.
    if (center.x + reach < 0 || center.y + reach < 0 || center.x - reach > screenWidth() ||
        center.y - reach > screenHeight())
        return;
    SDL_Color c = ToSdl(tint);
    // These settings stay with the texture between draws, so they are set each time, even for a
    // white tint.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_FRect dst{center.x - size.x / 2, ToSdlY(center.y) - size.y / 2, size.x, size.y};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    float angle = -rotationDeg;  // SDL turns clockwise on a y-down screen
    // Brings the angle into one turn: a rotation of 90 becomes -90 and then 270. The test below
    // looks at both ends of the range, as a tiny negative angle lands just under 360.
    angle -= 360.0f * std::floor(angle / 360.0f);
    if (angle < 1e-3f || angle > 360.0f - 1e-3f) {
        // A backdrop much larger than the screen is drawn from the texels that can show.
        bool seenX = false, seenY = false;
        CropSpan cx = CropToScreen(tex.width(), dst.x, dst.w, screenWidth(), flipX, &seenX);
        CropSpan cy = CropToScreen(tex.height(), dst.y, dst.h, screenHeight(), flipY, &seenY);
        if (!seenX || !seenY) return;
        CountDrawn(dst.x, dst.y, dst.w, dst.h);
        if (WorthCropping(dst.w, dst.h, cx.length, cy.length)) {
            SDL_Rect src{cx.first, cy.first, cx.count, cy.count};
            SDL_FRect part{cx.start, cy.start, cx.length, cy.length};
            // True when the source rectangle keeps at least `in` texels from each border. With 100
            // texels and an inset of 2, columns 2 to 98 pass and a start at 0 does not; an inset
            // of -1 rejects any rectangle.
            auto inside = [&](int in) {
                return in >= 0 && src.x >= in && src.y >= in && src.x + src.w <= tex.width() - in &&
                       src.y + src.h <= tex.height() - in;
            };
            // Plain white texels are the tint: a fill, without stretching a picture to find it
            // (a shade over the screen, a backdrop's inside).
            if (inside(tex.plainInset())) {
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                // A fully opaque fill replaces what is beneath, so blending is switched off for it
                // and then restored for the fills that rely on it.
                if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRectF(renderer_, &part);
                if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                return;
            }
            // Texels that are all opaque, untinted, are copied: blending them changes nothing and
            // costs the software renderer most of a backdrop's time.
            const bool copy = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 && inside(tex.opaqueInset());
            if (copy) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
            SDL_RenderCopyExF(renderer_, t, &src, &part, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
            if (copy) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        } else if (flip == 0) {
            SDL_RenderCopyF(renderer_, t, nullptr, &dst);
        } else {
            SDL_RenderCopyExF(renderer_, t, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
    } else {
        // A turned quad covers its bounding box in the software renderer's work.
        float c = std::fabs(std::cos(angle * kDeg2Rad)), s = std::fabs(std::sin(angle * kDeg2Rad));
        // Size of the box around the turned quad, which shares its centre: 100x20 turned by 90
        // degrees counts as 20x100.
        float bw = dst.w * c + dst.h * s, bh = dst.w * s + dst.h * c;
        CountDrawn(dst.x + (dst.w - bw) / 2, dst.y + (dst.h - bh) / 2, bw, bh);
        SDL_RenderCopyExF(renderer_, t, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

// The source is in texels counted from the picture's top-left, while dest is a y-up screen
// rectangle, so only dest is turned over.
void Renderer::DrawTexturePart(const Texture& tex, Rect source, Rect dest, Color tint) {
    SDL_Texture* t = tex.sdl();
    if (!renderer_ || !t || tint.a <= 0 || source.empty() || dest.empty()) return;
    SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    // SDL takes whole source texels: a start of 2.5 with a width of 3.2 becomes start 2, width 4.
    SDL_Rect src{static_cast<int>(std::floor(source.x)), static_cast<int>(std::floor(source.y)),
                 static_cast<int>(std::ceil(source.width)), static_cast<int>(std::ceil(source.height))};
    SDL_FRect dst{dest.x, ToSdlY(dest.yMax()), dest.width, dest.height};
    CountDrawn(dst.x, dst.y, dst.w, dst.h);
    SDL_RenderCopyF(renderer_, t, &src, &dst);
}

// Tries the exact blit first, then the sprite's level for this size, drawn texel for texel if it
// fits and scaled if not. The size is that of the content, without the margin around it.
void Renderer::DrawSprite(const Sprite& sprite, Vec2 center, Vec2 size, float rotationDeg, Color tint,
                          bool flipX, bool flipY) {
    if (!renderer_ || tint.a <= 0) return;
    if (size.x < 0) { size.x = -size.x; flipX = !flipX; }
    if (size.y < 0) { size.y = -size.y; flipY = !flipY; }
    if (size.x < 0.05f || size.y < 0.05f) return;
    // The extra 4 pixels allow for the margin that lies outside the content size.
    float reach = 0.5f * std::sqrt(size.x * size.x + size.y * size.y) + 4;
    if (center.x + reach < 0 || center.y + reach < 0 || center.x - reach > screenWidth() ||
        center.y - reach > screenHeight())
        return;
    if (config_.exactArt && !flipX && !flipY && DrawSpriteExactly(sprite, center, size, rotationDeg, tint)) return;
    const Sprite::Level* level = sprite.LevelFor(*this, size);
    if (!level || !level->texture.valid()) return;
    // The texture carries a margin around the content; scale it along with the content.
    float sx = size.x / level->contentWidth, sy = size.y / level->contentHeight;
    // A level with 64 content texels in a 68-texel texture, drawn at 128, is scaled by 2 and gets
    // a quad 136 wide, so the content itself measures 128.
    Vec2 full{level->texture.width() * sx, level->texture.height() * sy};
    // Art made at this size is drawn texel for texel on whole pixels, which SDL copies unscaled.
    if (std::fabs(size.x - level->contentWidth) < 1 && std::fabs(size.y - level->contentHeight) < 1 &&
        std::fabs(std::remainder(rotationDeg, 360.0f)) < 1e-3f) {
        full = {static_cast<float>(level->texture.width()), static_cast<float>(level->texture.height())};
        // It is the edge that must fall on a whole pixel, not the centre. For a width of 5 at
        // centre 10.2 the left edge 7.7 rounds to 8 and the centre moves to 10.5. With y up, the
        // next line does the same for the top edge.
        center.x = std::round(center.x - full.x / 2) + full.x / 2;
        center.y = std::round(center.y + full.y / 2) - full.y / 2;
        // A large picture tinted by SDL takes its slowest blend; its tint is multiplied in once.
        if (!level->pixels.empty() && !flipX && !flipY) {
            // The tint is already in these texels, so none is passed on; passing it would apply it
            // twice.
            DrawTexture(TintedCopy(*level, tint), center, full);
            return;
        }
    }
    DrawTexture(level->texture, center, full, rotationDeg, tint, flipX, flipY);
}

// False means the caller has to draw the sprite through textures instead. True means the matter is
// settled, also when nothing was drawn because no part shows or no picture came back.
bool Renderer::DrawSpriteExactly(const Sprite& sprite, Vec2 center, Vec2 size, float rotationDeg, Color tint) {
    if (!surface_) return false;  // a window's renderer draws only textures
    if (std::fabs(std::remainder(rotationDeg, 360.0f)) > 1e-3f) return false;
    constexpr float kLargest = 1 << 15;  // content pixels on a side; larger goes the usual way
    if (size.x > kLargest || size.y > kLargest) return false;
    const int w = std::max(1, static_cast<int>(std::lround(size.x)));
    const int h = std::max(1, static_cast<int>(std::lround(size.y)));
    // The picture's top-left corner on the screen (y down), on whole pixels.
    const int left = static_cast<int>(std::lround(center.x - w / 2.0f)) - Sprite::kPad;
    const int top = static_cast<int>(std::lround(ToSdlY(center.y) - h / 2.0f)) - Sprite::kPad;
    // Only the part on the screen is made. With left at -10 and a full width of 50 on a wide
    // screen, x0 is 0 and x1 is 40, so the window starts at column 10 and is 40 wide.
    const int x0 = std::max(left, 0), y0 = std::max(top, 0);
    const int x1 = std::min(left + w + 2 * Sprite::kPad, screenWidth());
    const int y1 = std::min(top + h + 2 * Sprite::kPad, screenHeight());
    if (x1 <= x0 || y1 <= y0) return true;  // nothing of it shows
    const Sprite::Window part{x0 - left, y0 - top, x1 - x0, y1 - y0};
    PixelBuffer pixels = sprite.RasteriseOrLoad(*this, w, h, part);
    // The surface below takes its size and pitch from `part`, so a buffer of other dimensions must
    // not reach it.
    if (pixels.width != part.width || pixels.height != part.height) return true;
    // Blitted straight onto the offscreen surface, the tint multiplied in: SDL blends untinted
    // pixels of its own order several times faster, and the art needs no texture of its own.
    ToArgbPixels(pixels.rgba.data(), pixels.rgba.size() / 4, tint, pixels.rgba.data());
    // The surface borrows the buffer's memory, so `pixels` has to outlive it; freeing the surface
    // below leaves the buffer alone.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), part.width, part.height, 32,
                                                          part.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!src) return true;
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    // The blit goes round SDL's command queue. Without the flush, shapes queued earlier would be
    // painted afterwards and cover the sprite.
    SDL_RenderFlush(renderer_);  // what was drawn before goes first
    SDL_Rect clip = ClipRect();
    // A blit obeys the surface's own clip rectangle, not the renderer's, so the current clip is
    // set here as well, and null lifts one left by an earlier sprite.
    SDL_SetClipRect(surface_, clips_.empty() ? nullptr : &clip);
    SDL_Rect dst{x0, y0, part.width, part.height};
    CountDrawn(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(part.width), static_cast<float>(part.height));
    SDL_BlitSurface(src, nullptr, surface_, &dst);
    SDL_FreeSurface(src);
    return true;
}

// ---- Shapes

namespace {
// Needs one colour per position. Heights are turned over here: y = 60 on a 600-pixel screen
// becomes 540. Without a texture the geometry uses the renderer's draw blend mode, which lets the
// rims fade out.
void Submit(SDL_Renderer* r, const Mesh& m, float screenH) {
    if (m.empty()) return;
    std::vector<SDL_Vertex> v(m.positions.size());
    for (size_t i = 0; i < v.size(); ++i) {
        v[i].position = {m.positions[i].x, screenH - m.positions[i].y};
        v[i].color = ToSdl(m.colors[i]);
        v[i].tex_coord = {0, 0};
    }
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), m.indices.data(),
                       static_cast<int>(m.indices.size()));
}
}  // namespace

void Renderer::FillRect(Rect r, Color c) {
    if (!renderer_ || c.a <= 0 || r.empty()) return;
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    // SDL places a rectangle by its top-left corner, and with y up the top is yMax.
    SDL_FRect f{r.x, ToSdlY(r.yMax()), r.width, r.height};
    CountDrawn(f.x, f.y, f.w, f.h);
    SDL_RenderFillRectF(renderer_, &f);
}

void Renderer::DrawRectOutline(Rect r, Color c, float width) {
    if (!renderer_ || c.a <= 0 || width <= 0) return;
    // Four bands inside the rectangle, so the outline never grows it.
    float w = std::min({width, r.width / 2, r.height / 2});
    FillRect({r.x, r.y, r.width, w}, c);
    FillRect({r.x, r.yMax() - w, r.width, w}, c);
    // The side bands leave out the corners, which the first two already cover; drawn twice, a
    // translucent colour would be darker there. On a 10x10 rectangle a width of 8 is cut to 5, the
    // side bands get height 0, and FillRect skips them.
    FillRect({r.x, r.y + w, w, r.height - 2 * w}, c);
    FillRect({r.xMax() - w, r.y + w, w, r.height - 2 * w}, c);
}

// The single width and colour apply to both ends.
void Renderer::DrawLine(Vec2 a, Vec2 b, float width, Color c) { DrawPolyline({a, b}, {width}, {c}, false); }

void Renderer::DrawPolyline(const std::vector<Vec2>& points, const std::vector<float>& widths,
                            const std::vector<Color>& colors, bool loop) {
    if (!renderer_ || points.size() < 2) return;
    Mesh m;
    mesh::AddPolyline(m, points, widths, colors, loop);
    CountDrawn(m);
    Submit(renderer_, m, static_cast<float>(screenHeight()));
}

void Renderer::DrawPolygon(const std::vector<Vec2>& points, Color c) {
    if (!renderer_ || c.a <= 0) return;
    Mesh m;
    mesh::AddPolygon(m, points, c);
    CountDrawn(m);
    Submit(renderer_, m, static_cast<float>(screenHeight()));
}

void Renderer::DrawCircle(Vec2 center, float radius, Color c) {
    if (!renderer_ || c.a <= 0 || radius <= 0) return;
    DrawPolygon(mesh::CirclePoints(center, radius), c);
}

// ---- Text

void Renderer::DrawText(const std::string& text, Vec2 position, float pixelSize, Color color, HAlign h,
                        VAlign v, bool bold) {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.color = color;
    style.h = h;
    style.v = v;
    style.bold = bold;
    DrawText(text, position, style);
}

void Renderer::DrawText(const std::string& text, Vec2 position, const TextStyle& style) {
    if (!renderer_ || text.empty() || style.pixelSize <= 0.5f) return;
    // Text with a transparent fill is still drawn when it has a visible outline.
    if (style.color.a <= 0 && (style.outline <= 0 || style.outlineColor.a <= 0)) return;
    // Fonts are made at whole sizes up to a limit; bigger text is the largest font scaled up.
    int fontSize = std::clamp(static_cast<int>(std::lround(style.pixelSize)), 1, TextCache::kMaxFontSize);
    float scale = style.pixelSize > TextCache::kMaxFontSize ? style.pixelSize / TextCache::kMaxFontSize : 1.0f;
    TextCache::Request req;
    req.text = text;
    req.size = fontSize;
    req.bold = style.bold;
    // The wrap width is given in screen pixels, but the block is laid out before scaling: at scale
    // 2 a width of 300 wraps at 150. The outline is divided likewise, and both stay at least 1 so
    // that rounding cannot turn them off.
    req.wrapWidth = style.wrapWidth > 0 ? std::max(1, static_cast<int>(style.wrapWidth / scale)) : 0;
    req.align = style.h;
    req.outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline / scale))) : 0;
    const TextCache::Block* block = text_->Get(renderer_, token_, req, framesRendered_);
    if (!block) return;
    Vec2 size{block->width * scale, block->height * scale};
    // Offset from the anchor to the block's centre, turned with the text.
    Vec2 offset{style.h == HAlign::Left ? size.x / 2 : style.h == HAlign::Right ? -size.x / 2 : 0,
                style.v == VAlign::Top ? -size.y / 2 : style.v == VAlign::Bottom ? size.y / 2 : 0};
    // For left and top alignment a 100x20 block has the offset (50, -10), so the anchor is its
    // top-left corner. Turning the offset too makes the text rotate about the anchor, not about
    // its own centre.
    Vec2 center = position + Vec2::Rotate(offset, style.rotation);
    bool upright = std::fabs(std::remainder(style.rotation, 360.0f)) < 1e-3f;
    if (upright && scale == 1.0f) {
        // Whole-pixel placement keeps glyphs sharp.
        float left = std::round(center.x - size.x / 2), top = std::round(center.y + size.y / 2);
        center = {left + size.x / 2, top - size.y / 2};
    }
    if (block->outline.valid() && style.outlineColor.a > 0) {
        Vec2 osize{block->outline.width() * scale, block->outline.height() * scale};
        // Drawn first and on the same centre, so the text covers the middle of it and only the rim
        // shows.
        DrawTexture(block->outline, center, osize, style.rotation, style.outlineColor);
    }
    DrawTexture(block->text, center, size, style.rotation, style.color);
}

// Uses the same font size, scale and wrap rules as DrawText, so the two have to change together or
// layouts will not match what is drawn. The outline is not included.
Vec2 Renderer::MeasureText(const std::string& text, float pixelSize, bool bold, float wrapWidth) {
    if (pixelSize <= 0) return {};
    int fontSize = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, TextCache::kMaxFontSize);
    float scale = pixelSize > TextCache::kMaxFontSize ? pixelSize / TextCache::kMaxFontSize : 1.0f;
    int wrap = wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth / scale)) : 0;
    return text_->Measure(text, fontSize, bold, wrap) * scale;
}

// ---- Clipping

void Renderer::PushClip(Rect r) {
    if (!clips_.empty()) r = r.Intersect(clips_.back());
    clips_.push_back(r);
    ApplyClip();
}

// Goes back to the enclosing clip, or to none at the bottom of the stack; an extra pop is
// harmless.
void Renderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

SDL_Rect Renderer::ClipRect() const {
    if (clips_.empty()) return {0, 0, screenWidth(), screenHeight()};
    const Rect& r = clips_.back();
    // Rounds outwards, so partly covered pixels stay visible: x = 10.3 with width 5 spans 10 to
    // 16.
    int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.xMax()));
    int top = static_cast<int>(std::floor(ToSdlY(r.yMax()))), bottom = static_cast<int>(std::ceil(ToSdlY(r.y)));
    // SDL treats an empty clip rectangle as "no clipping"; a one-pixel one off-screen hides all.
    SDL_Rect c{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    if (c.w == 0 || c.h == 0) c = {-10, -10, 1, 1};
    return c;
}

// Has to follow each change of the stack, because SDL keeps its own copy of the rectangle.
void Renderer::ApplyClip() {
    if (!renderer_) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect c = ClipRect();
    SDL_RenderSetClipRect(renderer_, &c);
}

}  // namespace sk
