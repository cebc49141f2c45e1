#include "platform/render/texture.h"

#include <SDL.h>

namespace sk {

Texture::Texture(SDL_Texture* tex, int width, int height, std::weak_ptr<void> owner)
    : owner_(owner), width_(width), height_(height) {
    // SDL frees a renderer's textures with the renderer; destroying one afterwards would be a
    // use after free, so the deleter checks that its renderer still lives.
    tex_ = std::shared_ptr<SDL_Texture>(tex, [owner](SDL_Texture* t) {
        if (t && !owner.expired()) SDL_DestroyTexture(t);
    });
}

}  // namespace sk
