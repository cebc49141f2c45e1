/*
 * Assembles the header on a canvas of its own, apart from the sliding board, out of small helpers
 * that pin images and texts to a corner of the bar. The record and the currency amounts start as
 * "0" under fixed object names, and nothing here updates them afterwards. Presses go back to the
 * Menu passed in: the "+" buttons through HitButton, the duel entry through ChallengeMode. Both
 * handlers hold the menu by Ref and act only if it still exists and no pop-up is open under the
 * pointer.
 */
#include "menu/main/content/menu_header.h"

#include <memory>
#include <string>

#include "arena/tapped_button.h"
#include "menu/main/content/menu_art.h"
#include "menu/main/menu.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/input_field.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"

namespace sk::menu {
namespace {
using namespace look;

// The header is drawn over the board, and so over its pop-ups: an open one takes these presses too.
bool PopUpOpen() { return arena::PopUpOpenAt(Input::mousePosition()); }

// Heights and offsets of the bar are in canvas units, not the world units of the board. A pill of
// 74 in a bar of 110 leaves 36, hence the 18 above and below it.
constexpr float kBarHeight = 110;
constexpr float kPillY = -18;
constexpr float kPillHeight = 74;  // currency pills
// Anchors as fractions of the parent, with y running upwards: (0, 1) is the top left corner, so
// negative y offsets go down from it.
const Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kMiddle{0.5f, 0.5f};

// Images made here ignore presses unless asked otherwise, so the decoration laid over a pill or
// the bar does not catch a press meant for something else.
Image* UiImage(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size, std::shared_ptr<Sprite> sprite,
               Color color, bool raycast = false) {
    GameObject* g = RectTransform::CreatePinned(name, parent, anchor, pos, size);
    auto* img = g->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    img->raycastTarget = raycast;
    return img;
}

// Wrapping is off, so a long number stays on one line instead of breaking inside its box.
Text* UiText(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
             float fontSize, Color color, TextAnchor align = TextAnchor::MiddleCenter, bool bold = true) {
    GameObject* g = RectTransform::CreatePinned(name, parent, anchor, pos, size);
    auto* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    t->bold = bold;
    t->wrap = false;
    return t;
}

// The outline is drawn within a unit square; the size given to the image scales it to the pill.
std::shared_ptr<Sprite> GemShape() {
    return Sprite::Polygon({{-0.42f, 0.12f}, {-0.24f, 0.38f}, {0.24f, 0.38f}, {0.42f, 0.12f}, {0, -0.42f}});
}

// A currency pill: icon, amount and a "+" that opens the shop's gold and gems.
void CurrencyPill(Menu& menu, Transform* bar, float right, float width, const std::string& textName, bool gold) {
    // The pill's name gets a suffix because the plain textName belongs to the amount inside it, so
    // a search for "CoinText" does not match the pill.
    Image* pill = UiImage(textName + "Pill", bar, kTopRight, {right, kPillY}, {width, kPillHeight}, Sprite::Capsule(0.3f),
                          Color(0, 0, 0, 0.45f));
    Transform* p = &pill->gameObject()->transform();
    if (gold) {
        // The three parts share one centre line, 37 from the pill's left end: 4 + 33, 11 + 26 and
        // 32 + 5. Resizing one means shifting it by half the difference.
        UiImage("coinEdge", p, {0, 0.5f}, {4, 0}, {66, 66}, Sprite::Circle(), Color::Bytes(206, 142, 24));
        UiImage("coin", p, {0, 0.5f}, {11, 0}, {52, 52}, Sprite::Circle(), kGold);
        UiImage("coinMark", p, {0, 0.5f}, {32, 0}, {10, 30}, Sprite::RoundedBox(0.3f), Color::Bytes(206, 142, 24));
    } else {
        UiImage("gemIcon", p, {0, 0.5f}, {6, 0}, {64, 60}, GemShape(), Color::Bytes(70, 220, 160));
    }
    // The text starts after the icon and leaves room for the "+": in the 300 wide pill it runs
    // from 80 to 220, and the button begins at 300 - 6 - 62 = 232.
    UiText(textName, p, {0, 0.5f}, {80, 0}, {width - 160, 60}, "0", 40, kInk, TextAnchor::MiddleLeft);
    // Both pills use this same name, so HitButton receives a "b_buyMoney" object whichever
    // currency was pressed.
    GameObject* plus = RectTransform::CreatePinned("b_buyMoney", p, {1, 0.5f}, {-6, 0}, {62, 62});
    auto* face = plus->AddComponent<Image>();
    face->sprite = Sprite::Circle();
    face->color = kPlayGreen;
    UiText("plus", &plus->transform(), kMiddle, {0, 2}, {62, 62}, "+", 48, kInk);
    // The qualification is needed: look::Button, the function that draws world buttons, would be
    // found first under the bare name.
    auto* button = plus->AddComponent<sk::Button>();
    // The listener outlives this call, so it captures Refs that can be tested when the press
    // comes, not the local pointer or the reference parameter.
    Ref<GameObject> self = plus;
    Ref<Menu> owner = &menu;
    button->onClick.AddListener([self, owner] {
        if (owner && self && !PopUpOpen()) owner->HitButton(self.get());
    });
}

// One figure of the record line under the name: a small caption and its value.
void RecordEntry(Transform* bar, float x, const std::string& caption, const std::string& valueName, Color color) {
    // Caption and value sit side by side, the value 78 to the right. The caption object is named
    // after the value plus "Caption", which keeps the value's own name unique.
    UiText(valueName + "Caption", bar, kTopLeft, {x, -70}, {80, 30}, caption, 22, kMutedInk, TextAnchor::MiddleLeft);
    UiText(valueName, bar, kTopLeft, {x + 78, -66}, {70, 36}, "0", 30, color, TextAnchor::MiddleLeft);
}

}  // namespace

void BuildMenuHeader(Menu& menu) {
    GameObject* canvas = GameObject::Create("HeaderCanvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;  // the bar keeps its height on any screen
    Transform* c = &canvas->transform();

    GameObject* barObj = GameObject::Create("headerBar", c);
    auto* rt = barObj->AddComponent<RectTransform>();
    // The anchors span the parent's top edge, so a width delta of 0 means the full width and only
    // the height is fixed; the pivot at the top makes the bar hang down from the edge.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, kBarHeight};
    auto* back = barObj->AddComponent<Image>();
    back->color = Color(0.05f, 0.06f, 0.12f, 0.92f);
    // The background lets presses through, so an empty stretch of the bar does not block what lies
    // beneath.
    back->raycastTarget = false;
    Transform* bar = &barObj->transform();

    // The left corner: an avatar, the name the player types, and the multiplayer record under it.
    // The middle of the bar stays free for the advertising banner.
    UiImage("avatar", bar, kTopLeft, {18, -15}, {80, 80}, Sprite::Circle(), kAccent);
    UiImage("avatarHead", bar, kTopLeft, {44, -24}, {28, 28}, Sprite::Circle(), kInk);
    UiImage("avatarBody", bar, kTopLeft, {34, -56}, {48, 28}, Sprite::Capsule(0.5f), kInk);
    GameObject* field = RectTransform::CreatePinned("InputField", bar, kTopLeft, {110, -8}, {420, 54});
    auto* fieldBack = field->AddComponent<Image>();
    fieldBack->sprite = Sprite::RoundedBox(0.3f);
    fieldBack->color = Color(1, 1, 1, 0.92f);
    auto* input = field->AddComponent<InputField>();
    input->placeholder = "Your name";
    input->characterLimit = 16;
    input->fontSize = 32;
    input->textColor = kBackground;
    RecordEntry(bar, 112, "RANK", "t_rankPlace", kGold);
    RecordEntry(bar, 262, "WINS", "t_wins", Color::Bytes(120, 230, 140));
    RecordEntry(bar, 400, "LOST", "t_lose", Color::Bytes(240, 120, 110));

    // The gems take the right corner and the gold stands to their left: 18 + 250 + a gap of 16
    // gives the 284 below. Widening the gem pill means moving the gold pill as well.
    CurrencyPill(menu, bar, -18, 250, "DiamondText", false);
    CurrencyPill(menu, bar, -284, 300, "CoinText", true);

    // The challenge duel has its own menu; its entry hangs under the purse on every screen, over
    // whatever pop-up the board shows.
    GameObject* duel = RectTransform::CreatePinned("b_challenge", bar, kTopRight, {-18, -124}, {190, 62});
    auto* duelFace = duel->AddComponent<Image>();
    duelFace->sprite = Sprite::Capsule(0.3f);
    duelFace->color = Color::Bytes(196, 52, 60);
    UiText("label", &duel->transform(), kMiddle, {0, 0}, {180, 56}, "DUEL", 32, kInk);
    Ref<Menu> owner = &menu;
    duel->AddComponent<sk::Button>()->onClick.AddListener([owner] {
        if (owner && !PopUpOpen()) owner->ChallengeMode();
    });
}

}  // namespace sk::menu
