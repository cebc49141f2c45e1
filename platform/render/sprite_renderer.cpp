/*
 * Places a sprite in the world and hands it to the renderer in screen pixels. DrawWorld takes the
 * size from drawnSize, moves from pivot to centre, then converts with the camera.
 */
#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

namespace sk {

Vec2 SpriteRenderer::drawnSize() const {
    // `size` counts only when both its parts are positive.
    Vec2 base = (size.x > 0 && size.y > 0) ? size : (sprite ? sprite->worldSize : Vec2{});
    Vec2 s = transform().lossyScale();
    return {base.x * std::fabs(s.x), base.y * std::fabs(s.y)};
}

void SpriteRenderer::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (!sprite || color.a <= 0) return;
    const Transform& t = transform();
    Vec2 scale = t.lossyScale();
    Vec2 world = drawnSize();
    if (world.x <= 0 || world.y <= 0) return;
    // A negative scale and a set flag cancel out. With pivot.x 0 and a width of 2 the centre lies
    // 1 to the right, or 1 to the left when flipped.
    bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
    // The object's position is the pivot; the picture's centre sits off it, mirrored with flips.
    Vec2 toCenter{(0.5f - sprite->pivot.x) * world.x * (fx ? -1.0f : 1.0f),
                  (0.5f - sprite->pivot.y) * world.y * (fy ? -1.0f : 1.0f)};
    float rotation = t.rotation();
    Vec2 center = t.position() + Vec2::Rotate(toCenter, rotation);
    float ppu = camera.pixelsPerUnit();
    renderer.DrawSprite(*sprite, camera.WorldToScreenPoint(center), world * ppu, rotation, color, fx, fy);
}

}  // namespace sk
