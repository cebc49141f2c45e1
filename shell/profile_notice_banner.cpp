#include "shell/profile_notice_banner.h"

#include "platform/input/input.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::shell {

namespace {
constexpr int kNoticeOrder = 950;      // above the game's canvases, below the loading panel and the ads
constexpr float kNoticeSeconds = 9;    // real seconds: a paused game still lets it go

class NoticeTimer final : public Component {
public:
    void Update() override {
        left -= Time::unscaledDelta();
        if (left <= 0 || Input::GetMouseButtonDown(0)) Object::Destroy(gameObject());
    }

private:
    float left = kNoticeSeconds;
};
}  // namespace

void ShowProfileNotice(const std::string& text) {
    if (text.empty()) return;
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject* root = GameObject::Create("profileNotice");
    root->AddComponent<Canvas>()->SetSortingOrder(kNoticeOrder);
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    root->AddComponent<NoticeTimer>();
    // Between the top banner and the medium rectangle, clear of both.
    GameObject* card = RectTransform::CreatePinned("card", &root->transform(), {0.5f, 0.5f}, {0, 60}, {1100, 190});
    card->AddComponent<Image>()->color = Color(0.55f, 0.12f, 0.1f, 0.94f);
    GameObject* label = GameObject::Create("text", &card->transform());
    label->AddComponent<RectTransform>()->Stretch();
    auto* t = label->AddComponent<Text>();
    t->text = text;
    t->fontSize = 34;
    t->bold = true;
    t->color = Color::White();
    engine.DontDestroyOnLoad(root);
    engine.EndBuild();
}

}  // namespace sk::shell
