/*
 * Sets up the battle's advertising objects and, in survival, the component that asks for an
 * interstitial each time the count restarts. PlaceBattleAds looks the canvas up by name; without
 * one it stops after making the caller, so neither backdrop nor timer exists.
 */
#include "arena/content/battle_ads.h"

#include "arena/main_config.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"
#include "shell/ad_caller.h"
#include "shell/ad_timer.h"
#include "shell/banner_back_scripts.h"

namespace sk::arena {
namespace {

// Beside the survival's AdTimer: when its count comes round, an interstitial without the
// loading panel; the count stops with the run.
class SurvivalAdBreak final : public Component {
public:
    void Update() override {
        auto* timer = gameObject()->GetComponent<shell::AdTimer>();
        if (!timer) return;
        MainConfig* config = MainConfig::Find();
        // Once the run has ended the count is held stopped and its label hidden every frame, and
        // no break can be requested.
        if (config && config->gameEnd) {
            timer->timer = false;
            if (timer->timerText) timer->timerText->SetEnabled(false);
            return;
        }
        // A count lower than last frame's means it has come round, for example from 179.9 to 0. An
        // unchanged count requests nothing.
        if (timer->timeTaken < last) shell::AdCaller::calladSur();
        last = timer->timeTaken;
    }

private:
    float last = 0;
};

}  // namespace

void PlaceBattleAds(bool survival) {
    GameObject* caller = GameObject::Create("AdCaller");
    caller->AddComponent<shell::AdCaller>();
    caller->SetActive(false);

    GameObject* canvas = GameObject::Find("Canvas");
    if (!canvas) return;
    GameObject* back = RectTransform::CreatePinned("BannerBack", &canvas->transform(), {0, 1}, {0, 0},
                                                   {shell::BannerBackScripts::kWidth, shell::BannerBackScripts::kHeight});
    back->transform().SetSiblingIndex(0);  // behind the HUD it backs
    auto* image = back->AddComponent<Image>();
    image->color = Color(0.03f, 0.04f, 0.08f, 0.2f);  // a faint plate behind the HUD's corner
    image->raycastTarget = false;
    back->AddComponent<shell::BannerBackScripts>();

    if (!survival) return;
    GameObject* label = RectTransform::CreatePinned("t_adTimer", &canvas->transform(), {0.5f, 1}, {0, -130}, {520, 60});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 40;
    text->bold = true;
    text->color = Color::Bytes(255, 226, 120);
    text->SetEnabled(false);
    auto* timer = label->AddComponent<shell::AdTimer>();
    timer->timerText = text;
    timer->timeToWait = kSurvivalAdBreakSeconds;
    // Has to sit on the same object as the AdTimer, which it fetches from there each frame.
    label->AddComponent<SurvivalAdBreak>();
}

}  // namespace sk::arena
