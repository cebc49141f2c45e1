#include "platform/render/ui/ui_element.h"

#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/ui_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk {

// Every element starts on the interface's per-frame list; the base UIFrame takes it off again.
UIElement::UIElement() {
    if (Engine* e = Engine::CurrentOrNull()) e->GetSystem<UISystem>().Track(this);
}

void UIElement::UIFrame() { wantsUIFrame_ = false; }

Rect UIElement::screenRect() const { return RectTransform::RectOf(*gameObject()); }
float UIElement::scaleFactor() const { return RectTransform::ScaleOf(*gameObject()); }
Canvas* UIElement::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

}  // namespace sk
