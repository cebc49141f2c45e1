#include "menu/daily_reward.h"

#include "menu/today.h"
#include "platform/scene/game_object.h"
#include "platform/storage/store_transaction.h"
#include "profile/player_profile.h"

namespace sk::menu {

void dailyReward::Start() {
    transform().SetPosition({0, 0});
    const int today = TodayDayOfMonth();
    if (today == PlayerProfile::GetInt("dailyRew5")) {
        Object::Destroy(gameObject());
        return;
    }
    {
        StoreTransaction paid(PlayerProfile::Store());  // the payout with the day it is spent on
        gameObject()->SendMessage("DailyReward");
        PlayerProfile::SetInt("dailyRew5", today);
    }
    gameObject()->BroadcastMessage("CallRewardedAd");  // the doubling button checks a video is there
}

}  // namespace sk::menu
