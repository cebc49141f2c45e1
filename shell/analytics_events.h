// The game's analytics catalogue: every event name, and one call for each moment that reports.
// The calls skip the report when no AnalyticsManager exists.
#pragma once
#include <string>

#include "platform/services/ad_types.h"

namespace sk::shell::events {

inline constexpr const char* kFirstTimeEvent = "FirstTimeEvent";
inline constexpr const char* kLevelStart = "LevelStart";
inline constexpr const char* kLevelWin = "LevelWin";
inline constexpr const char* kLevelFailed = "LevelFailed";
inline constexpr const char* kAds = "Ads";
inline constexpr const char* kAdImpression = "ad_impression";  // secondary service

// The advertising network's name as "Ads" and "ad_platform" send it ("adPlatformName" setting).
std::string AdPlatformName();

// "FirstTimeEvent" "Splash", the first time ever the splash hands over ("SplashFirst" 0 -> 1).
void FirstTimeSplash();
// Runs the profile's first-start initialisation; when it ran, reports "FirstTimeEvent" "Menu".
// Returns whether it ran (the menu then sets up its first day).
bool FirstStartMenu();
// "FirstTimeEvent" "Gameplay", on creation of the first battle ever ("Gameplay" 0 -> 1).
void FirstTimeGameplay();

// "LevelStart", "LevelWin", "LevelFailed" with the active scene's name as the key.
void LevelStart();
void LevelWin();
void LevelFailed();

// "Ads" with "Interstitial" = the network's name, when an AdCaller asked for an interstitial.
void InterstitialAsked();

// A paid advertisement: "ad_impression" to the secondary service ("ad_platform", "value" in
// currency units, "currency" always "USD"), then the revenue record with the paid currency.
void AdPaid(AdFormat format, const AdValue& value);

}  // namespace sk::shell::events
