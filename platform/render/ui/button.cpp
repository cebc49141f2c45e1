/*
 * Turns pointer events into clicks and a tint. A press records its finger, drags update whether
 * that finger is over the rectangle, and release erases it and may click; the frame update tints
 * the image from that state.
 */
#include "platform/render/ui/button.h"

#include "platform/render/ui/image.h"
#include "platform/scene/game_object.h"

namespace sk {
namespace {
std::function<void(Button&)>& AnyClick() {
    static std::function<void(Button&)> hook;
    return hook;
}
}  // namespace

void Button::SetAnyClick(std::function<void(Button&)> hook) { AnyClick() = std::move(hook); }


bool Button::pressed() const {
    for (const auto& [id, over] : pointers_)
        if (over) return true;
    return false;
}

void Button::OnPointerDown(const PointerEventData& e) {
    if (interactable) pointers_[e.pointerId] = true;
}

void Button::OnPointerDrag(const PointerEventData& e) {
    if (auto it = pointers_.find(e.pointerId); it != pointers_.end())
        it->second = screenRect().Contains(e.position);
}

void Button::OnPointerUp(const PointerEventData& e) {
    // A finger that did not press here, or was forgotten since, has no entry and cannot click.
    if (pointers_.erase(e.pointerId) == 0) return;
    if (interactable && e.releasedOver) {
        if (AnyClick()) AnyClick()(*this);
        onClick.Invoke();
    }
}

void Button::UIFrame() {
    // Forgets held fingers, so enabling the button again before they lift gives no click.
    if (!interactable) pointers_.clear();
    if (Image* g = graphic())
        g->SetTint(!interactable ? disabledColor : pressed() ? pressedColor : normalColor);
}

void Button::OnDisable() {
    pointers_.clear();
    if (Image* g = graphic()) g->SetTint(normalColor);
}

Image* Button::graphic() const {
    if (Image* g = targetGraphic.get()) return g;
    return gameObject()->GetComponent<Image>();
}

}  // namespace sk
