// A label in its element's rectangle: DejaVu Sans at `fontSize` reference units, aligned to one
// of nine anchor points, wrapped at the rectangle's width or running past it.
#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/render/text_align.h"
#include "platform/render/ui/ui_element.h"

namespace sk {

class Text : public UIElement {
public:
    std::string text;                   // UTF-8; "\n" breaks lines
    float fontSize = 36;                // reference units
    Color color = Color::Black();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;                   // wrap words at the rectangle's width; false lets lines run on
    float outline = 0;                  // reference units; 0 for none
    Color outlineColor = Color::Black();
    bool raycastTarget = false;         // labels let presses through unless asked

    // The point of the rectangle the text is aligned to, in pixels.
    static Vec2 AnchorPoint(Rect r, TextAnchor a);

    void DrawUI(Renderer& r) override;
    bool IsRaycastTarget() const override { return raycastTarget; }
};

}  // namespace sk
