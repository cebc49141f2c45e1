#include "platform/render/ui/ui_element.h"

#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/scene/game_object.h"

namespace sk {

Rect UIElement::screenRect() const { return RectTransform::RectOf(*gameObject()); }
float UIElement::scaleFactor() const { return RectTransform::ScaleOf(*gameObject()); }
Canvas* UIElement::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

}  // namespace sk
