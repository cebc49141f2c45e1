#include "shell/events_check.h"

#include <string>

#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"
#include "platform/services/banner_view.h"
#include "platform/services/rewarded_ad.h"
#include "platform/services/interstitial_ad.h"
#include "profile/player_profile.h"
#include "shell/ad_caller.h"
#include "shell/ad_network_manager.h"
#include "shell/analytics_events.h"
#include "shell/big_banner.h"
#include "shell/rewarded_video_ad_caller.h"

namespace sk::shell {
namespace {
GameObject* Place(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return g;
}

Text* Label(GameObject* obj, const std::string& s, float size, Color c = Color::White(), bool bold = false) {
    auto* t = obj->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->bold = bold;
    return t;
}

Button* MakeButton(const std::string& name, Transform* parent, float y, const std::string& caption, Color color) {
    GameObject* obj = Place(name, parent, {0.5f, 0.5f}, {0, y}, {760, 120});
    auto* img = obj->AddComponent<Image>();
    img->sprite = Sprite::RoundedBox(0.25f);
    img->color = color;
    auto* b = obj->AddComponent<Button>();
    GameObject* text = GameObject::Create("label", &obj->transform());
    text->AddComponent<RectTransform>()->Stretch();
    Label(text, caption, 40, Color::White(), true);
    return b;
}

const char* YesNo(bool v) { return v ? "ready" : "not loaded"; }
}  // namespace

void BuildEventsCheck() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::Bytes(36, 44, 62);

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    Transform* c = &canvas->transform();

    Label(Place("title", c, {0.5f, 0.5f}, {0, 330}, {1600, 90}), "Events check", 64, Color::White(), true);
    auto* status = Label(Place("status", c, {0.5f, 0.5f}, {0, 230}, {1600, 110}), "", 32, Color(1, 1, 1, 0.85f));

    Button* inter = MakeButton("b_interstitial", c, 80, "Show interstitial", Color::Bytes(70, 120, 220));
    inter->onClick.AddListener([] { AdCaller::callads(); });

    Button* rewarded = MakeButton("b_rewarded", c, -60, "Watch video: +500 coins", Color::Bytes(214, 150, 30));
    auto* caller = rewarded->gameObject()->AddComponent<RewardedVideoAdCaller>();
    caller->isCoins = true;
    Ref<RewardedVideoAdCaller> callerRef = caller;
    rewarded->onClick.AddListener([callerRef] {
        if (callerRef) callerRef->WatchRewardedVideo();
    });

    Button* big = MakeButton("b_bigbanner", c, -200, "Medium rectangle on / off", Color::Bytes(70, 150, 120));
    big->onClick.AddListener([] {
        BigBanner* b = BigBanner::instance.get();
        if (!b) return;
        if (BigBanner::bannerView && BigBanner::bannerView->visible()) b->bannerBigBannerHide();
        else b->bannerBigBannerShow();
    });

    GameObject* host = GameObject::Create("EventsCheck");
    auto* check = host->AddComponent<EventsCheck>();
    check->status = status;
}

void EventsCheck::Start() {
    events::LevelStart();
    reported = 1;
    StartRoutine(Report());
}

Routine EventsCheck::Report() {
    co_await WaitSeconds(step);
    events::LevelWin();
    reported = 2;
    co_await WaitSeconds(step);
    events::LevelFailed();
    reported = 3;
}

void EventsCheck::Update() {
    if (!status) return;
    bool inter = AdNetworkManager::interstitial && AdNetworkManager::interstitial->CanShowAd();
    bool reward = AdNetworkManager::rewardedAd && AdNetworkManager::rewardedAd->CanShowAd();
    status->text = "Coins: " + std::to_string(PlayerProfile::GetInt("coins")) + "    events reported: " +
                   std::to_string(reported) + " of 3\ninterstitial " + YesNo(inter) + "  ·  rewarded video " +
                   YesNo(reward);
}

}  // namespace sk::shell
