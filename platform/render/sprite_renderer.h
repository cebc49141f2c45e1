// Draws a sprite at its object's pose: tinted, flipped, in sorting order. The drawn size is the
// sprite's world size (or `size` when set) times the object's world scale; a negative scale flips.
#pragma once
#include <memory>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/world_renderer.h"

namespace sk {

class Sprite;

class SpriteRenderer final : public WorldRenderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();   // multiplies the sprite's colours
    bool flipX = false, flipY = false;
    Vec2 size{0, 0};                // world units at scale 1; zero uses the sprite's world size

    // World units the sprite covers now (before rotation).
    Vec2 drawnSize() const;

    void DrawWorld(Renderer& renderer, const Camera& camera) override;
};

}  // namespace sk
