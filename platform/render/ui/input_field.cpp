/*
 * Edits a UTF-8 string from the characters typed each frame while the field is focused, and draws
 * it with a caret. Activation takes the interface selection, then sets the focus flag and switches
 * text input on. Ending the edit runs through the loss of that selection, which leads to
 * OnDeselect, where the flag is dropped and the end event raised. Typing and SetText both add text
 * through Append, so the same filter and limit apply to both. Editing happens only at the end of
 * the text.
 */
#include "platform/render/ui/input_field.h"

#include <cmath>

#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/render/ui/text.h"
#include "platform/render/ui/ui_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace sk {
namespace {

// Reads one UTF-8 sequence at `i`; returns its length (0 for a malformed byte) and the code point.
size_t DecodeAt(const std::string& s, size_t i, uint32_t& cp) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A continuation
    // byte (0x80 to 0xBF) matches no pattern and yields 0.
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // Checked before the loop reads further bytes; a sequence cut off by the end of the string
    // counts as malformed.
    if (len == 0 || i + len > s.size()) return 0;
    cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: 0xC3 0xA9 starts as 0x03, becomes 0xC0 after the
        // shift, and ends as 0xE9.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    return len;
}

// Rejects the control ranges on both sides of ASCII, DEL, and the Unicode line and paragraph
// separators, which keeps the text on one line.
bool Printable(uint32_t cp) {
    return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0) && cp != 0x2028 && cp != 0x2029;
}

// Drops trailing continuation bytes, then the lead byte, so 0xC3 0xA9 goes as one character. This
// relies on the string holding whole sequences, which Append ensures by adding nothing else.
void PopCharacter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

int InputField::CharacterCount(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = 0;
        size_t len = DecodeAt(s, i, cp);
        if (len) ++n;
        // A malformed byte is stepped over singly, so the loop advances and picks up again at the
        // next valid lead byte.
        i += len ? len : 1;
    }
    return n;
}

bool InputField::Append(const std::string& s) {
    int count = CharacterCount(text_);
    bool added = false;
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = 0;
        size_t len = DecodeAt(s, i, cp);
        // The limit is tested for each character, so input is cut rather than refused: with a
        // limit of 5 and 4 characters held, "ab" adds only "a".
        if (len && Printable(cp) && (characterLimit <= 0 || count < characterLimit)) {
            text_.append(s, i, len);
            ++count;
            added = true;
        }
        i += len ? len : 1;
    }
    return added;
}

void InputField::SetText(const std::string& utf8) {
    text_.clear();
    Append(utf8);
}

void InputField::ActivateInputField() {
    if (focused_ || !interactable || !isActiveAndEnabled()) return;
    // Must come before text input is switched on: a previously focused field gets its OnDeselect
    // inside this call and switches text input off.
    Engine::Current().GetSystem<UISystem>().SetSelected(this);
    focused_ = true;
    focusFrame_ = Time::frameCount();
    Engine::Current().GetSystem<InputSystem>().SetTextInput(true);
}

void InputField::DeactivateInputField() {
    UISystem& ui = Engine::Current().GetSystem<UISystem>();
    if (ui.selected() == this) ui.SetSelected(nullptr);  // calls OnDeselect
    else OnDeselect();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that ends the edit again finds the field unfocused
    // and onEndEdit is not raised twice.
    focused_ = false;
    Engine::Current().GetSystem<InputSystem>().SetTextInput(false);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerUp(const PointerEventData& e) {
    if (e.releasedOver) ActivateInputField();
}

void InputField::OnDisable() {
    if (!focused_) return;
    // Dropping the flag first makes the OnDeselect caused by SetSelected below return at once, so
    // disabling a field ends the edit without onEndEdit. The lookups tolerate an engine or system
    // that is already gone.
    focused_ = false;
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (InputSystem* in = engine->FindSystem<InputSystem>()) in->SetTextInput(false);
        if (UISystem* ui = engine->FindSystem<UISystem>(); ui && ui->selected() == this) ui->SetSelected(nullptr);
    }
}

void InputField::UIFrame() {
    if (!focused_ || Time::frameCount() == focusFrame_) return;
    const std::string& typed = Engine::Current().GetSystem<InputSystem>().inputString();
    if (typed.empty()) return;
    bool changed = false;
    bool done = false;
    // Flushing the run before each control character keeps the typing order: "ab", backspace, "c"
    // on an empty field gives "ac". Characters after a Return in the same frame are discarded.
    std::string run;  // printable text between control characters
    for (char ch : typed) {
        if (ch == '\b' || ch == '\n' || ch == '\r') {
            changed |= Append(run);
            run.clear();
            if (ch == '\b') {
                if (!text_.empty()) {
                    PopCharacter(text_);
                    changed = true;
                }
            } else {
                done = true;
                break;
            }
        } else {
            run += ch;
        }
    }
    if (!done) changed |= Append(run);
    // Raised at most once per frame however much was typed, and before the edit ends, so listeners
    // see the last change ahead of onEndEdit.
    if (changed) onValueChanged.Invoke(text_);
    if (done) DeactivateInputField();
}

void InputField::DrawUI(Renderer& renderer) {
    Rect r = screenRect();
    float s = scaleFactor();
    float pad = padding * s;
    Rect inner{r.x + pad, r.y, std::max(0.0f, r.width - 2 * pad), r.height};
    bool empty = text_.empty();
    const std::string& shown = empty ? placeholder : text_;
    float px = fontSize * s;
    HAlign h = HAlignOf(alignment);
    Vec2 at = Text::AnchorPoint(inner, alignment);
    renderer.PushClip(r);
    if (!shown.empty())
        renderer.DrawText(shown, at, px, empty ? placeholderColor : textColor, h, VAlignOf(alignment));
    // The caret blinks at the end of the typed text, twice a second.
    if (focused_ && std::fmod(Time::unscaledTime(), 1.0f) < 0.5f) {
        float w = empty ? 0 : renderer.MeasureText(text_, px).x;
        // Centred text spreads both ways from its anchor, so its end lies half a width to the
        // right: anchor 200 and width 80 put the caret at 240. Right-aligned text always ends at
        // the anchor itself.
        float x = h == HAlign::Left ? at.x + w : h == HAlign::Right ? at.x : at.x + w / 2;
        float cy = r.center().y;
        renderer.DrawLine({x, cy - px * 0.55f}, {x, cy + px * 0.55f}, std::max(1.0f, 2 * s), textColor);
    }
    renderer.PopClip();
}

}  // namespace sk
