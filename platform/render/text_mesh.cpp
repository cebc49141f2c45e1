/*
 * Draws a string at its object's pose by turning its em size into pixels and passing a TextStyle
 * to the renderer.
 */
#include "platform/render/text_mesh.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace sk {

float TextMesh::emWorldSize() const {
    int size = fontSize > 0 ? fontSize : 10;
    // characterSize 0.5 at fontSize 20 and y scale 1 gives an em of 1 world unit.
    return characterSize * size / 10.0f * std::fabs(transform().lossyScale().y);
}

void TextMesh::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (text.empty() || color.a <= 0) return;
    float px = emWorldSize() * camera.pixelsPerUnit();
    if (px < 1) return;
    Vec2 at = camera.WorldToScreenPoint(transform().position());
    // Texts parked far off-screen are common; skip them before making any texture.
    float reach = px * (static_cast<float>(text.size()) + 2);
    // The margin is equal on all sides because anchor and rotation can send the text any way: 10
    // bytes at 20 pixels reach 240.
    if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > renderer.screenWidth() ||
        at.y - reach > renderer.screenHeight())
        return;
    TextStyle style;
    style.pixelSize = px;
    style.color = color;
    style.h = HAlignOf(anchor);
    style.v = VAlignOf(anchor);
    style.bold = bold;
    style.rotation = transform().rotation();
    renderer.DrawText(text, at, style);
}

}  // namespace sk
