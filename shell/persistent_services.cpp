/*
 * Creates the run-long analytics and advertising objects and fills their fields from the settings.
 * Three independent checks on the static instance pointers decide what is made, so a repeated call
 * leaves existing objects and their values alone. Everything happens between BeginBuild and
 * EndBuild, which holds back Awake until the components and their settings are in place. The
 * helpers turn setting texts into enum values and fall back to a default, with a warning, when a
 * text is not recognised.
 */
#include "shell/persistent_services.h"

#include <string>

#include "platform/core/log.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/services/ad_network.h"
#include "platform/services/settings.h"
#include "shell/ad_network_manager.h"
#include "shell/ads_ids.h"
#include "shell/analytics_manager.h"
#include "shell/app_open_code.h"
#include "shell/big_banner.h"
#include "shell/impression_analytics_start.h"
#include "shell/loading_panel_script.h"

namespace sk::shell {
namespace {
constexpr int kLoadingPanelOrder = 900;   // above the game's canvases, below the ads themselves

// The match is exact: with the default "top", a value of "Top" or "left" logs the warning and
// still gives AdPosition::Top.
AdPosition PositionSetting(const char* key, const char* def) {
    std::string v = Settings::Get(key, def);
    if (v == "top") return AdPosition::Top;
    if (v == "bottom") return AdPosition::Bottom;
    log::Warn("setting '", key, "' should be \"top\" or \"bottom\", not \"", v, "\"; using \"", def, "\"");
    // The std::string makes this a comparison of text; two plain char pointers would be compared
    // by address. A default other than "top" counts as bottom.
    return std::string(def) == "top" ? AdPosition::Top : AdPosition::Bottom;
}

ScreenOrientation OrientationSetting() {
    std::string v = Settings::Get("adAppOpenOrientation", "landscape");
    if (v == "portrait") return ScreenOrientation::Portrait;
    // Only an unknown word warns; a missing setting arrives here as "landscape" and passes
    // quietly.
    if (v != "landscape")
        log::Warn("setting 'adAppOpenOrientation' should be \"landscape\" or \"portrait\"; using \"landscape\"");
    return ScreenOrientation::Landscape;
}

GameObject* LoadingPanel(Transform* parent) {
    GameObject* panel = GameObject::Create(kLoadingPanelName, parent);
    panel->AddComponent<Canvas>()->SetSortingOrder(kLoadingPanelOrder);
    panel->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    panel->AddComponent<Image>()->color = Color(0.04f, 0.05f, 0.08f, 0.85f);
    panel->AddComponent<LoadingPanelScript>();
    GameObject* label = GameObject::Create("LoadingText", &panel->transform());
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<Text>();
    text->text = "Loading…";
    text->fontSize = 72;
    text->bold = true;
    text->color = Color::White();
    // LoadingPanelScript starts its timer in OnEnable, so the panel is left inactive here and its
    // two seconds count from the moment it is shown.
    panel->SetActive(false);
    return panel;
}
}  // namespace

void CreatePersistentServices() {
    Engine& engine = Engine::Current();
    engine.BeginBuild();  // each object's components are all there before their Awake runs

    if (!AnalyticsManager::inst) {
        GameObject* obj = GameObject::Create("AnalyticsManager");
        obj->AddComponent<AnalyticsManager>();
        obj->AddComponent<ImpressionAnalyticsStart>();
        engine.DontDestroyOnLoad(obj);
    }
    if (!AdsIds::instance) {
        GameObject* obj = GameObject::Create("AdsIds");
        auto* ids = obj->AddComponent<AdsIds>();
        ids->loadingPanel = LoadingPanel(&obj->transform());
        engine.DontDestroyOnLoad(obj);
    }
    // One pointer guards all three components: AppOpen_Code and BigBanner are made only together
    // with AdNetworkManager.
    if (!AdNetworkManager::_instance) {
        GameObject* obj = GameObject::Create("AdNetworkManager");
        auto* appOpen = obj->AddComponent<AppOpen_Code>();
        appOpen->AppOpenId = Settings::Get("adAppOpenId", AdNetwork::kTestAppOpenId);
        appOpen->screenOrientation = OrientationSetting();
        auto* big = obj->AddComponent<BigBanner>();
        // The component's own initial id serves as the fallback, so the default stays defined in
        // one place, in the component.
        big->bannerID = Settings::Get("adBigBannerId", big->bannerID);
        big->adsPosition = PositionSetting("adBigBannerPosition", "bottom");
        auto* ads = obj->AddComponent<AdNetworkManager>();
        ads->isTestIdOn = Settings::Get("adTestIds", true);
        ads->bannerID = Settings::Get("adBannerId", ads->bannerID);
        ads->interstitialID = Settings::Get("adInterstitialId", ads->interstitialID);
        ads->rewardID = Settings::Get("adRewardedId", ads->rewardID);
        ads->adPosition = PositionSetting("adBannerPosition", "top");
        engine.DontDestroyOnLoad(obj);
    }
    // Must pair with BeginBuild on every path, so an early return between the two would leave the
    // build open.
    engine.EndBuild();
}

}  // namespace sk::shell
