#include "profile/first_start.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "profile/item_store.h"
#include "profile/player_profile.h"

namespace sk {

bool RunFirstStart() {
    if (PlayerProfile::GetInt("firstStart") != 0) return false;
    // A damaged "firstStart" reads 0, but running again would reset the player's currencies.
    if (PlayerProfile::Has("firstStart") && PlayerProfile::Store().KindOf("firstStart") != ValueKind::Int) {
        log::Warn("profile: \"firstStart\" is damaged; the first-start values are not written again");
        return false;
    }
    PlayerProfile::SetInt("winCoef", 6);
    PlayerProfile::SetInt("RateTimer", -99999);
    PlayerProfile::SetInt("noads", 1);
    PlayerProfile::SetInt("DoWeapRew", -3);
    PlayerProfile::SetString("MultiplayerMode", "multiplayer1v1");
    PlayerProfile::SetString("Name", "Player " + std::to_string(Random::Global().Range(3111, 9878)));
    PlayerProfile::SetInt("gold", 500);
    PlayerProfile::SetInt("gem", 5);
    PlayerProfile::SetInt("charLevel", 1);
    PlayerProfile::SetSkinOwned(0);
    IssueStoredItem(TemplateItemCode(1), EquipRule::WhenNoneEquipped);
    PlayerProfile::SetIntText("StoryLevel", 1);
    PlayerProfile::SetInt("firstStart", 1);
    PlayerProfile::SetInt("rank", 99);
    return true;
}

}  // namespace sk
