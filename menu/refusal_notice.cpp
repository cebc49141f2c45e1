/*
 * Shows one short text on a canvas of its own and lets it fade away. ShowRefusal builds the root,
 * card and label and gives the root a timer component, which dims both parts and finally destroys
 * the root. No pointer to the notice is kept: replacing it and reading it back both find the root
 * by its name.
 */
#include "menu/refusal_notice.h"

#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::menu {

namespace {
constexpr int kRefusalOrder = 930;     // above the menu and its pop-ups, below the consent form
constexpr float kShowSeconds = 1.6f;   // real seconds
constexpr float kFadeSeconds = 0.4f;   // the last part of them

// Its card and label sit under the same root, so destroying the root ends them and the timer
// together.
class RefusalTimer final : public Component {
public:
    void Update() override {
        left -= Time::unscaledDelta();
        if (left <= 0) {
            Object::Destroy(gameObject());
            return;
        }
        // Full strength until the last 0.4 seconds; with 0.2 left a is 0.5, which puts the card at
        // 0.45 because it starts from 0.9.
        const float a = left < kFadeSeconds ? left / kFadeSeconds : 1;
        if (card) card->color.a = 0.9f * a;
        if (label) label->color.a = a;
    }
    float left = kShowSeconds;
    Image* card = nullptr;
    Text* label = nullptr;
};
}  // namespace

void ShowRefusal(const std::string& reason) {
    if (reason.empty()) return;
    if (GameObject* old = GameObject::Find(kRefusalNoticeName)) {
        // Switched off as well as destroyed, so the old card is already inactive while its
        // successor of the same name is built.
        old->SetActive(false);
        Object::Destroy(old);
    }
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject* root = GameObject::Create(kRefusalNoticeName);
    root->AddComponent<Canvas>()->SetSortingOrder(kRefusalOrder);
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    auto* timer = root->AddComponent<RefusalTimer>();
    GameObject* card = RectTransform::CreatePinned("card", &root->transform(), {0.5f, 0.5f}, {0, 0}, {760, 120});
    timer->card = card->AddComponent<Image>();
    timer->card->color = Color(0.08f, 0.08f, 0.12f, 0.9f);
    timer->card->raycastTarget = false;
    GameObject* label = GameObject::Create("text", &card->transform());
    label->AddComponent<RectTransform>()->Stretch();
    timer->label = label->AddComponent<Text>();
    timer->label->text = reason;
    timer->label->fontSize = 40;
    timer->label->bold = true;
    timer->label->color = Color::White();
    timer->label->raycastTarget = false;
    engine.EndBuild();
}

std::string ShownRefusal() {
    GameObject* root = GameObject::Find(kRefusalNoticeName);
    if (!root) return "";
    for (Text* t : root->GetComponentsInChildren<Text>()) return t->text;
    return "";
}

std::string NotEnough(const std::string& what) { return "Not enough " + what; }

}  // namespace sk::menu
