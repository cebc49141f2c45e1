/*
 * Drives buttons and text fields with simulated touches, mouse, keys and text, and checks the
 * events they raise. Input is queued first and takes effect when Step runs a frame, so the tests
 * step between a press, a move and a release. Positions are in reference units; Px converts them
 * where a call wants screen pixels. The two fixtures record events through listeners, in a click
 * counter and in lists of strings.
 */
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/input_field.h"
#include "platform/render/ui/text.h"
#include "platform/render/ui/ui.h"
#include "tests/ui/ui_fixture.h"

namespace sk {
namespace {

class ButtonTest : public UITest {
protected:
    // Members are initialised in this order, and the image needs the button's object.
    Button* button = Place<Button>({600, 300}, {200, 100});  // x 500..700, y 250..350 reference
    Image* image = button->gameObject()->AddComponent<Image>();
    int clicks = 0;
    void SetUp() override { button->onClick.AddListener([this] { ++clicks; }); }
};

TEST_F(ButtonTest, ClicksOnReleaseInsideOnly) {
    struct Case { const char* what; Vec2 down, up; int clicks; };
    const Case cases[] = {
        {"press and release inside", {600, 300}, {650, 320}, 1},
        {"dragged out before release", {600, 300}, {900, 300}, 0},
        {"pressed outside, released inside", {900, 300}, {600, 300}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one button, so the count starts again for each.
        clicks = 0;
        Touch(0, TouchPhase::Began, c.down);
        Step();
        EXPECT_EQ(clicks, 0);  // nothing happens on the press itself
        Touch(0, TouchPhase::Moved, c.up);
        Step();
        Touch(0, TouchPhase::Ended, c.up);
        Step();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, TintsWhilePressedAndWhenDisabled) {
    Touch(0, TouchPhase::Began, {600, 300});
    Step();
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(image->tint(), button->pressedColor);
    // x 1000 is well past the button's right edge at 700.
    Touch(0, TouchPhase::Moved, {1000, 300});
    Step();
    EXPECT_FALSE(button->pressed());  // still held, but not over it
    EXPECT_EQ(image->tint(), button->normalColor);
    // Released outside, so this press adds no click and the count below is still 0.
    Touch(0, TouchPhase::Ended, {1000, 300});
    Step();

    button->interactable = false;
    Step();
    EXPECT_EQ(image->tint(), button->disabledColor);
    Tap({600, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(UI::IsPointerOverUI(Px({600, 300})));  // a disabled button still blocks the world
}

TEST_F(ButtonTest, MouseClicksAndCoveringElementsBlock) {
    in.SimulatePointer(Px({600, 300}));
    // Press and release are both queued before a frame runs, so the button must act on the two
    // events and not on the state at the frame's end.
    in.SimulateMouseButton(0, true);
    in.SimulateMouseButton(0, false);  // a click within one frame is not lost
    Step();
    Step();
    EXPECT_EQ(clicks, 1);

    // A later sibling draws on top and takes the press; labels let presses through.
    Text* label = Place<Text>({600, 300}, {400, 400});
    // The label spans x 400..800 and y 100..500: it covers the button, while (100, 100) lies off
    // both.
    label->text = "over";
    EXPECT_TRUE(UI::IsPointerOverUI(Px({600, 300})));
    EXPECT_FALSE(UI::IsPointerOverUI(Px({100, 100})));
    Image* cover = Place<Image>({600, 300}, {400, 400});
    Tap({600, 300});
    EXPECT_EQ(clicks, 1);
    // Without raycastTarget the image is still there but no longer catches the press, which
    // reaches the button below.
    cover->raycastTarget = false;
    Tap({600, 300});
    EXPECT_EQ(clicks, 2);
}

// Both buttons have the same rectangle, so only the canvas order decides. Lowering the top canvas
// from 5 to -1 hands the next press to the fixture's button.
TEST_F(ButtonTest, HigherSortingOrderCanvasTakesThePress) {
    GameObject* top = MakeCanvas(5);
    Button* above = Place<Button>({600, 300}, {200, 100}, top);
    int aboveClicks = 0;
    above->onClick.AddListener([&] { ++aboveClicks; });
    Tap({600, 300});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(clicks, 0);
    top->GetComponent<Canvas>()->SetSortingOrder(-1);
    Tap({600, 300});
    EXPECT_EQ(clicks, 1);
    top->SetActive(false);
    canvasObj->SetActive(false);
    EXPECT_FALSE(UI::IsPointerOverUI(Px({600, 300})));
}

TEST_F(ButtonTest, ChildImageForwardsPressesToTheButton) {
    GameObject* icon = GameObject::Create("icon", &button->transform());
    icon->AddComponent<Image>();  // fills the button
    // Near the button's lower left corner (500, 250), where the icon lies over it as well.
    Tap({520, 270});
    EXPECT_EQ(clicks, 1);
}

class FieldTest : public UITest {
protected:
    // Covers x 400..800 and y 260..340, so a tap at (100, 100) misses it.
    InputField* field = Place<InputField>({600, 300}, {400, 80});
    std::vector<std::string> changes, ends;
    void SetUp() override {
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
    }
    // The text waits in the input system until the frame runs, so a whole string arrives at once.
    void Type(const std::string& text) {
        in.SimulateText(text);
        Step();
    }
};

TEST_F(FieldTest, TypingNeedsFocusAndHonoursTheLimit) {
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    Tap({600, 300});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(in.textInput());

    field->characterLimit = 4;
    // The literal is split after \x01 because b is a hex digit and would otherwise become part of
    // the escape.
    Type("a\x01" "b\tc\x7f");  // control characters are dropped
    EXPECT_EQ(field->text(), "abc");
    Type("éxyz");  // one more character fits; é counts as one
    EXPECT_EQ(field->text(), "abcé");
    EXPECT_EQ(InputField::CharacterCount(field->text()), 4);
    // é takes two bytes in UTF-8; one Backspace must remove both.
    in.SimulateKey(Key::Backspace, true);
    in.SimulateKey(Key::Backspace, false);
    Step();
    EXPECT_EQ(field->text(), "abc");
    Type("\b\b\b\b");  // more backspaces than characters
    EXPECT_EQ(field->text(), "");
    // One event per frame that changed the text, not one per character: the three letters of "abc"
    // give one entry, and so do the four backspaces.
    EXPECT_EQ(changes, (std::vector<std::string>{"abc", "abcé", "abc", ""}));
}

TEST_F(FieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
    Tap({600, 300});
    Type("Bob\nafter");  // what follows Return is not typed into the field
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(in.textInput());
    EXPECT_EQ(field->text(), "Bob");
    EXPECT_EQ(ends, (std::vector<std::string>{"Bob"}));

    Tap({600, 300});
    // The field kept "Bob" when the edit ended, and new text goes on after it.
    Type("!");
    Tap({100, 100});  // on nothing
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Bob", "Bob!"}));
}

TEST_F(FieldTest, SetTextFiltersWithoutEvents) {
    field->characterLimit = 3;
    // Here the newline is dropped and does not end an edit. "abcd" remains, and the limit of 3
    // cuts the d.
    field->SetText("ab\ncd\xff");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace sk
