/*
 * Draws the filled part of an element's rectangle: a plain colour, or else its sprite, which wins
 * over a texture.
 */
#include "platform/render/ui/image.h"

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace sk {

Rect Image::fillRect() const {
    Rect r = screenRect();
    float shown = r.width * mathf::Clamp01(fillAmount);
    // x moves before the width shrinks, as xMax depends on both. For x 100, width 200 and a
    // quarter filled, the part shown starts at 250.
    if (fillOrigin == FillOrigin::Right) r.x = r.xMax() - shown;
    r.width = shown;
    return r;
}

void Image::DrawUI(Renderer& renderer) {
    Rect full = screenRect();
    Rect shown = fillRect();
    if (shown.empty()) return;
    Color c = color * tint_;
    if (!sprite && !texture.valid()) {
        renderer.FillRect(shown, c);
        return;
    }
    // The picture keeps its full size; the clip reveals the filled part.
    bool clipped = shown.width < full.width;
    if (clipped) renderer.PushClip(shown);
    if (sprite) renderer.DrawSprite(*sprite, full.center(), full.size(), 0, c);
    else renderer.DrawTexture(texture, full.center(), full.size(), 0, c);
    if (clipped) renderer.PopClip();
}

}  // namespace sk
