// Where an interface element sits: anchors in its parent's rectangle, a pivot, and an offset and
// size in reference units (pixels of the canvas scaler's reference resolution). The parent
// rectangle is the parent's RectTransform; a canvas, or an object without a parent, is the
// whole screen. A rectangle grows by `sizeDelta` beyond the span between its anchors.
#pragma once
#include <string>
#include "platform/core/math.h"
#include "platform/render/rect.h"
#include "platform/scene/component.h"

namespace sk {

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};     // 0..1 of the parent rectangle, lower-left anchor
    Vec2 anchorMax{0.5f, 0.5f};     // 0..1 of the parent rectangle, upper-right anchor
    Vec2 pivot{0.5f, 0.5f};         // 0..1 of this rectangle: the point placed and sized around
    Vec2 anchoredPosition{};        // reference units from the anchors' reference point to the pivot
    Vec2 sizeDelta{100, 100};       // reference units added to the anchors' span

    // Anchors at both corners of the parent with no offset: fills it.
    void Stretch();
    // Anchors and pivots at `anchor` of the parent (0..1, e.g. {1, 0} bottom-right), `position`
    // reference units from there, `size` reference units across.
    void Pin(Vec2 anchor, Vec2 position, Vec2 size);
    // A new interface object under `parent` with a RectTransform pinned as above.
    static GameObject* CreatePinned(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position,
                                    Vec2 size);

    Rect screenRect() const;        // pixels, origin bottom-left

    // The rectangle of any object in screen pixels, as its interface children see it.
    static Rect RectOf(const GameObject& obj);
    // Pixels per reference unit for an object: its canvas's scale factor, or 1 without a canvas.
    static float ScaleOf(const GameObject& obj);
};

}  // namespace sk
