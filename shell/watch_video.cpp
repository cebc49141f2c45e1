/*
 * Latches a class-wide flag when the network, the ad manager and a rewarded video are all there; a
 * failed check leaves an earlier true standing.
 */
#include "shell/watch_video.h"

#include "platform/services/network.h"
#include "shell/ad_network_manager.h"

namespace sk::shell {

const MessageTable* WatchVideo::messages() const {
    static const MessageTable table{{"CallRewardedAd", &WatchVideo::CallRewardedAd}};
    return &table;
}

void WatchVideo::CallRewardedAd() {
    AdNetworkManager* manager = AdNetworkManager::_instance.get();
    if (Network::Reachable() && manager && manager->HasRewardedAvaiable()) ischeckWatchvedio = true;
}

}  // namespace sk::shell
