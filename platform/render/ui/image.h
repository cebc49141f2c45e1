// A coloured rectangle, sprite or texture filling its element's rectangle; `fillAmount` shows a
// part of it from the left or the right, as health and progress bars need.
#pragma once
#include <memory>

#include "platform/core/color.h"
#include "platform/render/texture.h"
#include "platform/render/ui/ui_element.h"

namespace sk {

class Sprite;

enum class FillOrigin { Left, Right };

class Image : public UIElement {
public:
    Color color = Color::White();
    std::shared_ptr<Sprite> sprite;     // stretched over the rectangle; null for a plain fill
    Texture texture;                    // drawn when there is no sprite and it is valid
    float fillAmount = 1;               // 0..1 of the width shown
    FillOrigin fillOrigin = FillOrigin::Left;
    bool raycastTarget = true;          // presses on it stop here

    // Multiplies `color`; a button sets it for its pressed and disabled looks.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    Rect fillRect() const;              // pixels: the part of the rectangle shown

    void DrawUI(Renderer& r) override;
    bool IsRaycastTarget() const override { return raycastTarget; }

private:
    Color tint_ = Color::White();
};

}  // namespace sk
