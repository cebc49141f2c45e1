#include "arena/battle_services.h"

#include "arena/text_online_unlocked.h"
#include "platform/scene/game_object.h"
#include "shell/ad_caller.h"
#include "shell/ad_network_manager.h"
#include "shell/analytics_events.h"
#include "shell/app_links.h"
#include "shell/big_banner.h"
#include "shell/rewarded_video_ad_caller.h"

namespace sk::arena::services {

void FirstTimeGameplay() { shell::events::FirstTimeGameplay(); }
void LevelStart() { shell::events::LevelStart(); }
void LevelWin() { shell::events::LevelWin(); }
void LevelFailed() { shell::events::LevelFailed(); }
void CallInterstitial() {
    // From the pause menu (still on the camera when its exit is pressed), the pause's own call;
    // leaving a battle is reported the same way whichever screen it is left from.
    GameObject* pause = GameObject::Find("pauseMenu");
    if (pause && pause->transform().parent() && pause->transform().localPosition() == Vec2{}) {
        if (shell::AdCaller::pausecallads()) shell::events::InterstitialAsked();
        return;
    }
    // The scene's AdCaller asks each time it is switched on, and reports that it did.
    if (GameObject* caller = GameObject::FindIncludingInactive("AdCaller")) {
        caller->SetActive(false);
        caller->SetActive(true);
        return;
    }
    shell::AdCaller::callads();
}
void ShowBigBanner() {
    if (shell::BigBanner* b = shell::BigBanner::instance.get()) b->bannerBigBannerShow();
}
void HideBigBanner() {
    if (shell::BigBanner* b = shell::BigBanner::instance.get()) b->bannerBigBannerHide();
}
void WatchRewardedVideo(GameObject* button) {
    if (auto* caller = button ? button->GetComponent<shell::RewardedVideoAdCaller>() : nullptr)
        caller->WatchRewardedVideo();
}
bool WatchRewardedVideo(std::function<void()> onReward) {
    shell::AdNetworkManager* manager = shell::AdNetworkManager::_instance.get();
    if (!manager || !manager->HasRewardedAvaiable()) return false;
    manager->_rewarded = std::move(onReward);
    manager->ShowRewardAd();
    return true;
}
void AddDoubleRewardVideo(GameObject* button) {
    if (button) button->AddComponent<shell::RewardedVideoAdCaller>()->Double = true;
}

void OpenStorePage() { shell::OpenStorePage(); }

void SetMenuTraining() { leftTrainingRoom = true; }
void ShowOnlineUnlocked(GameObject* notice) {
    if (notice && !notice->GetComponent<textOnlineUnlocked>()) notice->AddComponent<textOnlineUnlocked>();
}

}  // namespace sk::arena::services
