// Base of the interface widgets: something drawn on a Canvas in hierarchy order and, when it
// wants, hit by presses. Its screen rectangle comes from the RectTransform of its object (an
// object without one fills its parent's rectangle).
#pragma once
#include "platform/core/math.h"
#include "platform/render/rect.h"
#include "platform/scene/component.h"

namespace sk {

class Canvas;
class Renderer;

// One pointer (a finger, or the mouse as finger 0) as a widget sees it.
struct PointerEventData {
    int pointerId = 0;          // the touch's finger id
    Vec2 position;              // screen pixels now
    Vec2 pressPosition;         // screen pixels where it went down
    Vec2 delta;                 // pixels moved this frame
    bool releasedOver = false;  // on release: the pointer is over the element that it pressed
    bool canceled = false;      // on release: the system took the touch away
};

class UIElement : public Component {
public:
    Rect screenRect() const;            // pixels, origin bottom-left
    float scaleFactor() const;          // pixels per reference unit of its canvas (1 without one)
    Canvas* canvas() const;             // the nearest canvas up the hierarchy, or null

    // Draws itself; the canvas calls it in hierarchy order.
    virtual void DrawUI(Renderer&) {}
    // Whether presses on its rectangle stop here (they go to the nearest handler up from it).
    virtual bool IsRaycastTarget() const { return false; }
    // Whether it takes the presses that land on it or on its raycast-target children.
    virtual bool HandlesPointer() const { return false; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerDrag(const PointerEventData&) {}   // the pressing pointer moved
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnDeselect() {}        // lost the selection (a press elsewhere)
    // Once per frame, after the presses of the frame were handled (keys, text, gamepads). The
    // empty default tells the interface that this class needs no such call again.
    virtual void UIFrame();

    UIElement();

private:
    friend class UISystem;
    bool wantsUIFrame_ = true;
};

}  // namespace sk
