// A pressable element: it clicks when a pointer that went down on it is released over it, and
// tints its image while pressed or when not interactable. It takes presses on its whole rectangle.
#pragma once
#include <functional>
#include <map>

#include "platform/core/color.h"
#include "platform/render/ui/ui_element.h"
#include "platform/render/ui/ui_event.h"
#include "platform/scene/object.h"

namespace sk {

class Image;

class Button : public UIElement {
public:
    UIEvent<> onClick;
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Image> targetGraphic;           // tinted; the Image on this object when unset

    bool pressed() const;               // a pointer holds it and is over it
    // Called for every click of every button, before its own listeners (the game's click sound);
    // empty by default.
    static void SetAnyClick(std::function<void(Button&)> hook);

    bool IsRaycastTarget() const override { return true; }
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void UIFrame() override;
    void OnDisable() override;

private:
    Image* graphic() const;
    std::map<int, bool> pointers_;      // pressing finger -> over the button now
};

}  // namespace sk
