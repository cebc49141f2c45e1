// The objects that live for the whole run, made once at start before the first scene loads:
// "AnalyticsManager" (AnalyticsManager and the impression service's start-up), "AdsIds" (with
// its hidden "LoadingPanel") and "AdNetworkManager" (AdNetworkManager, AppOpen_Code, BigBanner).
// Unit ids, banner positions and the test-id switch come from settings: "adTestIds" (true),
// "adBannerId", "adInterstitialId", "adRewardedId", "adBigBannerId", "adAppOpenId",
// "adBannerPosition" ("top"), "adBigBannerPosition" ("bottom"), "adAppOpenOrientation"
// ("landscape"). Calling it again makes only what is missing.
#pragma once

namespace sk::shell {

inline constexpr const char* kLoadingPanelName = "LoadingPanel";

void CreatePersistentServices();

}  // namespace sk::shell
