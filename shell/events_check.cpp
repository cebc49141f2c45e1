/*
 * Builds a scene for trying out advertisements and analytics by hand. The buttons act on the
 * shared advertising objects, while an EventsCheck component sends the three level events by
 * itself, one step apart. The status line is rebuilt from the shared state every frame, so the
 * effect of a button shows without any callback to this page.
 */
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
#include "shell/canvas_parts.h"
#include "shell/rewarded_video_ad_caller.h"

namespace sk::shell {
namespace {
const char* YesNo(bool v) { return v ? "ready" : "not loaded"; }
}  // namespace

void BuildEventsCheck() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::Bytes(36, 44, 62);

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // 0.5 weighs width and height equally when the page is scaled to the screen.
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    Transform* c = &canvas->transform();

    Label(RectTransform::CreatePinned("title", c, {0.5f, 0.5f}, {0, 330}, {1600, 90}), "Events check", 64, Color::White(), true);
    auto* status = Label(RectTransform::CreatePinned("status", c, {0.5f, 0.5f}, {0, 230}, {1600, 110}), "", 32, Color(1, 1, 1, 0.85f));

    Button* inter = CaptionButton("b_interstitial", c, {0, 80}, {760, 120}, "Show interstitial", Color::Bytes(70, 120, 220));
    inter->onClick.AddListener([] { AdCaller::callads(); });

    Button* rewarded = CaptionButton("b_rewarded", c, {0, -60}, {760, 120}, "Watch video: +500 coins", Color::Bytes(214, 150, 30));
    auto* caller = rewarded->gameObject()->AddComponent<RewardedVideoAdCaller>();
    caller->isCoins = true;
    // The listener keeps a Ref and not the raw pointer, so a press after the component is gone
    // does nothing.
    Ref<RewardedVideoAdCaller> callerRef = caller;
    rewarded->onClick.AddListener([callerRef] {
        if (callerRef) callerRef->WatchRewardedVideo();
    });

    Button* big = CaptionButton("b_bigbanner", c, {0, -200}, {760, 120}, "Medium rectangle on / off", Color::Bytes(70, 150, 120));
    big->onClick.AddListener([] {
        // Looked up at each press, since the banner component may appear or go after this page is
        // built.
        BigBanner* b = BigBanner::instance.get();
        if (!b) return;
        // A missing view counts as not visible. The first press then only requests one, which
        // loads hidden, and the next press shows it.
        if (BigBanner::bannerView && BigBanner::bannerView->visible()) b->bannerBigBannerHide();
        else b->bannerBigBannerShow();
    });

    GameObject* host = GameObject::Create("EventsCheck");
    auto* check = host->AddComponent<EventsCheck>();
    // Assigned after the component is added, so Update has to cope with a null label.
    check->status = status;
}

void EventsCheck::Start() {
    // The first event goes out at once; the routine sends the other two, at one and two steps
    // after the start.
    events::LevelStart();
    reported = 1;
    StartRoutine(Report());
}

Routine EventsCheck::Report() {
    // Suspends only this routine, so frames and the status line carry on meanwhile.
    co_await WaitSeconds(step);
    events::LevelWin();
    // Counts the calls made here, not deliveries: the events skip their report when there is no
    // AnalyticsManager, and the count still rises.
    reported = 2;
    co_await WaitSeconds(step);
    events::LevelFailed();
    reported = 3;
}

void EventsCheck::Update() {
    if (!status) return;
    // Holding an advertisement is not enough, as it may not be showable at the moment; the null
    // test must come first because none may have loaded.
    bool inter = AdNetworkManager::interstitial && AdNetworkManager::interstitial->CanShowAd();
    bool reward = AdNetworkManager::rewardedAd && AdNetworkManager::rewardedAd->CanShowAd();
    status->text = "Coins: " + std::to_string(PlayerProfile::GetInt("coins")) + "    events reported: " +
                   std::to_string(reported) + " of 3\ninterstitial " + YesNo(inter) + "  ·  rewarded video " +
                   YesNo(reward);
}

}  // namespace sk::shell
