// A one-line text box: a click focuses it; typed printable characters are added up to
// `characterLimit`, backspace removes the last one, Return (or a press elsewhere) ends the edit.
// It draws its text (or the placeholder when empty) and a caret; put an Image on the same object,
// added before the field, for its background.
#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/render/text_align.h"
#include "platform/render/ui/ui_element.h"
#include "platform/render/ui/ui_event.h"

namespace sk {

class InputField : public UIElement {
public:
    std::string placeholder;            // shown greyed while the text is empty
    int characterLimit = 0;             // characters (not bytes); 0 for no limit
    float fontSize = 36;                // reference units
    float padding = 12;                 // reference units between the text and the sides
    TextAnchor alignment = TextAnchor::MiddleLeft;
    Color textColor = Color::Black();
    Color placeholderColor{0.2f, 0.2f, 0.2f, 0.5f};
    bool interactable = true;
    UIEvent<const std::string&> onValueChanged;   // after each edit that changed the text
    UIEvent<const std::string&> onEndEdit;        // when editing ends, with the final text

    const std::string& text() const { return text_; }
    // Replaces the text, dropping control characters and cutting it to the limit; raises no event.
    void SetText(const std::string& utf8);
    bool isFocused() const { return focused_; }
    void ActivateInputField();          // focus it, as a click does
    void DeactivateInputField();        // end the edit, as Return does

    // Characters (code points) in a UTF-8 string; malformed bytes do not count.
    static int CharacterCount(const std::string& utf8);

    void DrawUI(Renderer& r) override;
    bool IsRaycastTarget() const override { return true; }
    bool HandlesPointer() const override { return true; }
    void OnPointerUp(const PointerEventData& e) override;
    void OnDeselect() override;
    void UIFrame() override;
    void OnDisable() override;

private:
    // Appends the printable characters of `utf8` that fit; true when something was added.
    bool Append(const std::string& utf8);
    std::string text_;
    bool focused_ = false;
    long focusFrame_ = -1;              // the frame it was focused in; that frame's typing came before
};

}  // namespace sk
