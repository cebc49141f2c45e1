/*
 * Gates interstitial requests: any non-zero "AdsStop", an unreachable network or a missing manager
 * stops them. The loading panel is raised before this gate, so it appears even when no request
 * follows.
 */
#include "shell/ad_caller.h"

#include "platform/scene/game_object.h"
#include "platform/services/network.h"
#include "profile/player_profile.h"
#include "shell/ad_network_manager.h"
#include "shell/ads_ids.h"
#include "shell/analytics_events.h"

namespace sk::shell {

void AdCaller::RaiseLoadingPanel() {
    AdsIds* ids = AdsIds::instance.get();
    if (ids && ids->loadingPanel) ids->loadingPanel->SetActive(true);
}

bool AdCaller::AskInterstitial() {
    if (PlayerProfile::GetInt("AdsStop") != 0 || !Network::Reachable()) return false;
    AdNetworkManager* manager = AdNetworkManager::_instance.get();
    if (!manager) return false;
    // The manager may still show nothing, for example with no advertisement loaded, so true means
    // asked, not shown.
    manager->ShowInterstialAd();
    return true;
}

void AdCaller::callads() {
    RaiseLoadingPanel();
    AskInterstitial();
}

bool AdCaller::pausecallads() {
    RaiseLoadingPanel();
    return AskInterstitial();
}

void AdCaller::calladSur() { AskInterstitial(); }

void AdCaller::OnEnable() {
    RaiseLoadingPanel();
    if (AskInterstitial()) events::InterstitialAsked();
}

}  // namespace sk::shell
