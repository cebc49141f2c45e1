// The interface's event and drawing service. Each frame, right after input is read, it hands
// every touch (the mouse is finger 0) to the widget under it: the topmost raycast target of the
// topmost canvas, whose nearest pointer handler up the hierarchy keeps that finger until it
// lifts. Then every widget that has one gets its UIFrame. Canvases register themselves; each draws through
// one renderer overlay at its sorting order.
#pragma once
#include <map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/ui_element.h"
#include "platform/scene/object.h"
#include "platform/scene/system.h"

namespace sk {

class Renderer;

class UISystem final : public System {
public:
    UISystem();   // fetches the InputSystem first, so that input is read before widgets run

    void BeginFrame() override;

    // The topmost element under `screenPos` that takes presses, or null.
    UIElement* Raycast(Vec2 screenPos) const;
    bool IsPointerOverUI(Vec2 screenPos) const { return Raycast(screenPos) != nullptr; }

    // The widget being edited (an input field), or null; selecting another deselects it.
    UIElement* selected() const { return selected_.get(); }
    void SetSelected(UIElement* element);

    // The active, enabled elements drawn by `canvas`, in drawing order.
    static std::vector<UIElement*> ElementsOf(const Canvas& canvas);
    // Draws one canvas; the renderer's overlay calls it.
    static void DrawCanvas(const Canvas& canvas, Renderer& renderer);

private:
    friend class Canvas;
    friend class UIElement;
    void Track(UIElement* element) { framed_.emplace_back(element); }
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void AttachOverlay(Canvas* canvas);
    std::vector<Canvas*> CanvasesTopFirst() const;
    static UIElement* HandlerFor(UIElement* hit);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<UIElement>> framed_;       // elements that may still want UIFrame, in creation order
    std::map<int, Ref<UIElement>> captures_;   // finger id -> the handler it pressed
    Ref<UIElement> selected_;
    long nextSequence_ = 1;
};

}  // namespace sk
