/*
 * Builds the consent card in code and turns its end into at most one answer. ShowConsentDialog
 * gives the callback and the current time scale to a ConsentDialog component, then stops time. A
 * button press or the destruction of the object leads to Finish, which sets time going again and
 * passes the answer on.
 */
#include "shell/consent_dialog.h"

#include "platform/render/sprite.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "shell/canvas_parts.h"

namespace sk::shell {
namespace {
constexpr int kConsentOrder = 940;  // above the game's canvases and the loading panel, below notices

// Holds the answer for the dialog's lifetime: the first press answers and closes it, and a
// dialog that goes unanswered says so.
class ConsentDialog final : public Component {
public:
    UserConsent::Answer answer;
    // The scale found on opening is put back, not simply 1, so a game that was already paused or
    // slowed stays so.
    float timeScaleBefore = 1;

    void Choose(bool personalised) {
        // Answering comes before Destroy, so the later OnDestroy finds no callback left and does
        // not report nullopt as well.
        Finish(personalised);
        Object::Destroy(gameObject());
    }

private:
    void OnDestroy() override { Finish(std::nullopt); }
    void Finish(std::optional<bool> personalised) {
        if (!answer) return;
        UserConsent::Answer a = std::move(answer);
        // A moved-from callback is not sure to be empty, so it is cleared by hand, and before the
        // call, so that a nested Finish does nothing.
        answer = nullptr;
        // Restored before the callback runs, so a time scale set by the callback is not
        // overwritten.
        Time::SetTimeScale(timeScaleBefore);
        a(personalised);
    }
};
}  // namespace

void InstallConsentDialog() { UserConsent::SetPresenter(ShowConsentDialog); }

void ShowConsentDialog(UserConsent::Answer answer) {
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject* root = GameObject::Create(kConsentDialogName);
    root->AddComponent<Canvas>()->SetSortingOrder(kConsentOrder);
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    auto* dialog = root->AddComponent<ConsentDialog>();
    dialog->answer = std::move(answer);
    // Must be read before time is stopped below; otherwise 0 would be saved and the game would
    // stay frozen after the answer.
    dialog->timeScaleBefore = Time::timeScale();

    GameObject* shade = GameObject::Create("shade", &root->transform());
    shade->AddComponent<RectTransform>()->Stretch();
    Fill(shade, Color(0.03f, 0.04f, 0.08f, 0.72f));  // takes every press the card does not
    // The card is a child of the shade, so it is drawn over it and its buttons are reached first.
    Transform* c = &DialogCard(&shade->transform(), {1240, 720}, "Personalised ads")->transform();
    Label(RectTransform::CreatePinned("text", c, {0.5f, 0.5f}, {0, 80}, {1060, 260}),
          "Skirmora is free to play because it shows advertisements. May they be chosen to match what "
          "interests you? If not, you still see advertisements, only not personalised ones. The game "
          "plays the same either way.",
          34, Color::Bytes(60, 66, 92));
    Label(RectTransform::CreatePinned("ask", c, {0.5f, 0.5f}, {0, -80}, {1060, 60}), "You are asked once; your answer is kept.", 30,
          Color::Bytes(90, 96, 120));
    Ref<ConsentDialog> d = dialog;
    // The two buttons mirror each other: this one spans -470 to -50 and the other 50 to 470,
    // leaving a gap of 100.
    CaptionButton("b_consentDecline", c, {-260, -230}, {420, 110}, "NO, THANKS", Color::Bytes(120, 128, 150), 36)
        ->onClick.AddListener([d] { if (d) d->Choose(false); });
    CaptionButton("b_consentAgree", c, {260, -230}, {420, 110}, "AGREE", Color::Bytes(64, 186, 84), 38)
        ->onClick.AddListener([d] { if (d) d->Choose(true); });
    engine.EndBuild();
    Time::SetTimeScale(0);
}

}  // namespace sk::shell
