// Interstitial requests: the static calls the game's screens make, and a component that asks
// for one each time it is enabled (reporting "Ads" when it did).
#pragma once
#include "platform/scene/component.h"

namespace sk::shell {

class AdCaller final : public Component {
public:
    // Raises the loading panel, then shows the interstitial when advertising is on and the
    // network is reachable.
    static void callads();
    // The same as callads, from the pause menu; true when the interstitial was asked for.
    static bool pausecallads();
    static void calladSur();              // the same without the loading panel

private:
    void OnEnable() override;
    static void RaiseLoadingPanel();
    static bool AskInterstitial();        // true when the interstitial was asked for
};

}  // namespace sk::shell
