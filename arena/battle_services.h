// The battle's calls into analytics and advertising, in one place so that the components of
// the battle read as their rules.
#pragma once
#include <functional>

namespace sk {
class GameObject;
}

namespace sk::arena::services {

void FirstTimeGameplay();                    // "FirstTimeEvent" "Gameplay", once ever
void LevelStart();                           // "LevelStart" with the scene's name
void LevelWin();
void LevelFailed();
// An interstitial, reported as "Ads": pausecallads from the pause menu, else through the
// scene's "AdCaller" (callads).
void CallInterstitial();
void ShowBigBanner();                        // BigBanner::bannerBigBannerShow
void HideBigBanner();                        // BigBanner::bannerBigBannerHide
// The tapped button's rewarded video (its RewardedVideoAdCaller pays the reward).
void WatchRewardedVideo(GameObject* button);
// A rewarded video that runs `onReward` when earned; false when none can be shown.
bool WatchRewardedVideo(std::function<void()> onReward);
// Gives `button` the rewarded video that pays the battle payout twice more.
void AddDoubleRewardVideo(GameObject* button);
void OpenStorePage();                        // the store-page URL setting
// Set when the player leaves the training room, for the main menu to read (and clear) at its
// start: Menu::isTraining refers to it.
inline bool leftTrainingRoom = false;
void SetMenuTraining();                      // leftTrainingRoom = true
// Gives the notice object the online-unlock component (textOnlineUnlocked).
void ShowOnlineUnlocked(GameObject* notice);

}  // namespace sk::arena::services
