/*
 * Converts a label's settings from reference units to pixels and draws it from the point of its
 * rectangle that matches its alignment.
 */
#include "platform/render/ui/text.h"

#include "platform/render/renderer.h"

namespace sk {

Vec2 Text::AnchorPoint(Rect r, TextAnchor a) {
    HAlign h = HAlignOf(a);
    VAlign v = VAlignOf(a);
    float x = h == HAlign::Left ? r.xMin() : h == HAlign::Right ? r.xMax() : r.center().x;
    // The y axis points up, so the top edge is yMax.
    float y = v == VAlign::Top ? r.yMax() : v == VAlign::Bottom ? r.yMin() : r.center().y;
    return {x, y};
}

void Text::DrawUI(Renderer& renderer) {
    if (text.empty() || fontSize <= 0) return;
    Rect r = screenRect();
    float s = scaleFactor();
    TextStyle style;
    style.pixelSize = fontSize * s;
    style.color = color;
    style.h = HAlignOf(alignment);
    style.v = VAlignOf(alignment);
    style.bold = bold;
    // Zero stands for no wrapping, so a wrapped label keeps a width of at least 1 even in an empty
    // rectangle.
    style.wrapWidth = wrap ? std::max(1.0f, r.width) : 0;
    style.outline = outline * s;
    style.outlineColor = outlineColor;
    renderer.DrawText(text, AnchorPoint(r, alignment), style);
}

}  // namespace sk
