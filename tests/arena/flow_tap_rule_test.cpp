// The one rule every tap of the game follows: the interface first, then the topmost pop-up
// sheet confines the press to its pop-up, then the topmost tagged object is pressed.
#include <functional>

#include "arena/modal_sheet.h"
#include "arena/tapped_button.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"
#include "tests/arena/flow_fixture.h"

namespace sk::arena::test {
namespace {

// Records what each press finds.
class TapProbe final : public Component {
public:
    std::string found = "<no press>";
    void Update() override {
        if (!Input::GetMouseButtonDown(0)) return;
        GameObject* g = TopTapped({"Button"});
        found = g ? g->name : "";
    }
};

// A tappable box at the origin (or `at`), drawn at `order` (no drawing when order is 0).
GameObject* Box(const char* name, Transform* parent, int order, const char* tag = "Button", Vec2 at = {}) {
    GameObject* g = GameObject::Create(name, parent);
    g->tag = tag;
    g->transform().SetLocalPosition(at);
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {4, 4}, .isTrigger = true});
    if (order) g->AddComponent<SpriteRenderer>()->sortingOrder = order;
    return g;
}

// A pop-up: a root with a sheet over the view drawn at `order`, and, when `button` is given,
// a button of its own at the origin drawn above the sheet.
GameObject* PopUp(const char* name, int order, const char* button = nullptr) {
    GameObject* root = GameObject::Create(name);
    GameObject* sheet = Box("sheet", &root->transform(), order, "Untagged");
    sheet->AddComponent<ModalSheet>();
    if (button) Box(button, &root->transform(), order + 10);
    return root;
}

TEST_F(FlowTest, TheTopmostPopUpSheetDecidesWhatATapReaches) {
    struct Case {
        const char* name;
        std::function<void()> place;   // over a page button "page" at the origin, drawn at 150
        const char* found;             // "" when the press reaches nothing
    };
    const Case cases[] = {
        {"no pop-up", [] {}, "page"},
        {"a pop-up's button over the page", [] { PopUp("popup", 400, "popupButton"); }, "popupButton"},
        {"a pop-up's sheet over the page", [] { PopUp("popup", 400); }, ""},
        {"a page button drawn above the sheet is still the page's",
         [] {
             PopUp("popup", 400);
             Box("pageOnTop", nullptr, 600);
         },
         ""},
        {"a pop-up over another pop-up's button",
         [] {
             PopUp("lower", 400, "lowerButton");
             PopUp("upper", 500);
         },
         ""},
        {"the upper pop-up's button",
         [] {
             PopUp("lower", 400, "lowerButton");
             PopUp("upper", 500, "upperButton");
         },
         "upperButton"},
        {"a sheet that blocks its own buttons too",
         [] { PopUp("wheel", 0, "spinAgain")->transform().Find("sheet")->gameObject()->GetComponent<ModalSheet>()->blocksAll = true; },
         ""},
        {"a switched-off sheet",
         [] { PopUp("popup", 400)->transform().Find("sheet")->gameObject()->GetComponent<ModalSheet>()->SetEnabled(false); },
         "page"},
        {"an interface button over the world",
         [] {
             GameObject* canvas = GameObject::Create("canvas");
             canvas->AddComponent<Canvas>();
             RectTransform::CreatePinned("uiButton", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {400, 400})
                 ->AddComponent<Button>();
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 5;
        Box("page", nullptr, 150);
        auto* probe = GameObject::Create("probe")->AddComponent<TapProbe>();
        c.place();
        Step(1);
        Tap(GameObject::Find("page"));
        EXPECT_EQ(probe->found, c.found);
    }
}

}  // namespace
}  // namespace sk::arena::test
