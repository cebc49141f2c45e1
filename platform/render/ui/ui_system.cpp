/*
 * Routes touches to widgets, runs their per-frame updates and draws each canvas through a renderer
 * overlay. Drawing and hit testing share one element list per canvas, walked forwards to draw and
 * backwards to hit, so the element drawn last is hit first. In a frame, touches are handled before
 * UIFrame calls, so widgets update from the current pointer state. Canvases, captured widgets and
 * the selection are held through references that are checked for null before use.
 */
#include "platform/render/ui/ui_system.h"

#include <algorithm>

#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk {
namespace {

// Lists an object's elements before those of its children, so children are drawn over their
// parents. An inactive object cuts off its whole subtree.
void Collect(const GameObject& obj, bool root, std::vector<UIElement*>& out) {
    if (!obj.activeSelf()) return;
    if (!root && obj.GetComponent<Canvas>()) return;  // a nested canvas draws its own tree
    for (const auto& c : obj.components())
        if (auto* e = dynamic_cast<UIElement*>(c.get()); e && e->enabled() && !e->destroyPending())
            out.push_back(e);
    for (const Transform* child : obj.transform().children()) Collect(*child->gameObject(), false, out);
}

bool Usable(const UIElement* e) { return e && e->isActiveAndEnabled() && !e->destroyPending(); }

}  // namespace

UISystem::UISystem() { Engine::Current().GetSystem<InputSystem>(); }

std::vector<UIElement*> UISystem::ElementsOf(const Canvas& canvas) {
    std::vector<UIElement*> out;
    if (canvas.isActiveAndEnabled()) Collect(*canvas.gameObject(), true, out);
    return out;
}

void UISystem::DrawCanvas(const Canvas& canvas, Renderer& renderer) {
    for (UIElement* e : ElementsOf(canvas)) e->DrawUI(renderer);
}

std::vector<Canvas*> UISystem::CanvasesTopFirst() const {
    std::vector<Canvas*> out;
    for (const auto& ref : canvases_)
        if (Canvas* c = ref.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    // Same order as the renderer's overlays, reversed: higher order, then later registration.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ > b->sortingOrder_;
        return a->sequence_ > b->sequence_;
    });
    return out;
}

UIElement* UISystem::Raycast(Vec2 p) const {
    for (Canvas* c : CanvasesTopFirst()) {
        auto elements = ElementsOf(*c);
        // The first raycast target found ends the search, even if nothing above it handles
        // presses; it then blocks whatever lies beneath.
        for (auto it = elements.rbegin(); it != elements.rend(); ++it)
            if ((*it)->IsRaycastTarget() && (*it)->screenRect().Contains(p)) return *it;
    }
    return nullptr;
}

// Climbs from the hit element, so a press on a label inside a button reaches the button. The
// canvas test comes after the component loop, so a handler on the canvas object itself still
// counts.
UIElement* UISystem::HandlerFor(UIElement* hit) {
    if (!hit) return nullptr;
    for (const Transform* t = &hit->transform(); t; t = t->parent()) {
        const GameObject& g = *t->gameObject();
        for (const auto& c : g.components())
            if (auto* e = dynamic_cast<UIElement*>(c.get()); e && e->enabled() && e->HandlesPointer()) return e;
        if (g.GetComponent<Canvas>()) break;  // presses do not leave their canvas
    }
    return nullptr;
}

void UISystem::SetSelected(UIElement* element) {
    UIElement* old = selected_.get();
    if (old == element) return;
    // Stored before the callback, so code run by OnDeselect already sees the new selection and
    // cannot deselect the old element a second time.
    selected_ = element;
    if (old) old->OnDeselect();
}

void UISystem::BeginFrame() {
    const InputSystem& input = Engine::Current().GetSystem<InputSystem>();
    for (const Touch& t : input.touches()) {
        PointerEventData ev;
        ev.pointerId = t.fingerId;
        ev.position = t.position;
        ev.delta = t.deltaPosition;
        if (t.phase == TouchPhase::Began) {
            UIElement* handler = HandlerFor(Raycast(t.position));
            // A press on empty space has a null handler and so clears the selection too; pressing
            // the selected element keeps it. The old element hears of its loss before the new one
            // gets OnPointerDown.
            if (selected_.get() && selected_.get() != handler) SetSelected(nullptr);
            if (handler) {
                // The capture sends later drags and the release to this element, wherever the
                // pointer moves.
                captures_[t.fingerId] = handler;
                ev.pressPosition = t.position;
                handler->OnPointerDown(ev);
            } else {
                captures_.erase(t.fingerId);
            }
            continue;
        }
        auto it = captures_.find(t.fingerId);
        if (it == captures_.end()) continue;
        UIElement* handler = it->second.get();
        // A widget disabled or destroyed during a press loses its capture and receives no
        // OnPointerUp, so it has to reset its press state itself, as Joystick::OnDisable does.
        if (!Usable(handler)) {
            captures_.erase(it);
            continue;
        }
        if (t.phase == TouchPhase::Moved) {
            handler->OnPointerDrag(ev);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            ev.canceled = t.phase == TouchPhase::Canceled;
            // Handlers are compared, not hit elements, so a release over a child label of the
            // pressed widget still counts as over it. A canceled touch never does.
            ev.releasedOver = !ev.canceled && HandlerFor(Raycast(t.position)) == handler;
            captures_.erase(it);
            handler->OnPointerUp(ev);
        }
    }
    // Fingers that vanished without an end (none should) release their widgets.
    std::erase_if(captures_, [&](const auto& entry) {
        for (const Touch& t : input.touches())
            if (t.fingerId == entry.first) return false;
        return true;
    });

    // A renderer that came after the canvases; attached in registration order like the others.
    for (const auto& ref : canvases_)
        if (Canvas* c = ref.get(); c && !c->overlay_) AttachOverlay(c);

    // By index: a UIFrame may create elements, which wait for the next frame.
    for (size_t i = 0, n = framed_.size(); i < n; ++i)
        if (UIElement* e = framed_[i].get(); Usable(e)) e->UIFrame();
    // An element that was not usable has not run its UIFrame, so its flag is still set and it
    // stays listed until it can.
    std::erase_if(framed_, [](const Ref<UIElement>& r) { return !r || !r->wantsUIFrame_; });
}

void UISystem::Register(Canvas* canvas) {
    // Registering again removes the earlier entry and takes a new sequence number, which puts the
    // canvas above others of equal sorting order in hit testing.
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& r) { return !r || r.get() == canvas; });
    canvases_.emplace_back(canvas);
    canvas->sequence_ = nextSequence_++;
    AttachOverlay(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& r) { return !r || r.get() == canvas; });
    if (canvas->overlay_) {
        if (Renderer* r = Engine::Current().FindSystem<Renderer>()) r->RemoveOverlay(canvas->overlay_);
        // Zero marks the canvas as unattached, which lets a later registration add an overlay
        // again.
        canvas->overlay_ = 0;
    }
}

void UISystem::AttachOverlay(Canvas* canvas) {
    Renderer* r = Engine::Current().FindSystem<Renderer>();
    // Without a renderer the canvas stays unattached, and BeginFrame tries again each frame; the
    // second test prevents a duplicate overlay.
    if (!r || canvas->overlay_) return;
    // The callback keeps a reference rather than a raw pointer, so it draws nothing once the
    // canvas is gone.
    Ref<Canvas> ref(canvas);
    canvas->overlay_ = r->AddOverlay(canvas->sortingOrder_, [ref](Renderer& renderer) {
        if (const Canvas* c = ref.get()) DrawCanvas(*c, renderer);
    });
}

}  // namespace sk
