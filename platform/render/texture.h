// A picture uploaded to the renderer: a shared handle to an SDL texture with its size in texels.
// Copies share the texture; it is freed with the last copy, or with the renderer that made it
// (after which `valid()` reads false).
#pragma once
#include <memory>

struct SDL_Texture;

namespace sk {

class Texture {
public:
    Texture() = default;
    // Takes ownership of `tex`; `owner` is the lifetime token of the renderer that made it.
    Texture(SDL_Texture* tex, int width, int height, std::weak_ptr<void> owner);

    bool valid() const { return tex_ && !owner_.expired(); }
    explicit operator bool() const { return valid(); }
    int width() const { return width_; }      // texels
    int height() const { return height_; }    // texels
    SDL_Texture* sdl() const { return valid() ? tex_.get() : nullptr; }
    void reset() { tex_.reset(); owner_.reset(); width_ = height_ = 0; opaqueInset_ = plainInset_ = -1; }
    // Texels in from every edge past which the picture is wholly opaque (and, for the plain
    // inset, wholly white); -1 when it is not.
    int opaqueInset() const { return opaqueInset_; }
    int plainInset() const { return plainInset_; }
    void SetOpaqueInset(int opaque, int plain) { opaqueInset_ = opaque; plainInset_ = plain; }

private:
    std::shared_ptr<SDL_Texture> tex_;
    std::weak_ptr<void> owner_;
    int width_ = 0, height_ = 0;
    int opaqueInset_ = -1, plainInset_ = -1;
};

}  // namespace sk
