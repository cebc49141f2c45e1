#include "arena/new_weapon_bonus.h"

#include "arena/chest_anim_open.h"
#include "arena/main_config.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/storage/store_transaction.h"
#include "profile/weapon_inventory.h"
#include "profile/player_profile.h"

namespace sk::arena {
namespace {
constexpr float kSpent = -99999;  // the chest came: the timer never reaches the delay again

// Once the delay has run: the chest on the camera (3 units back along the view axis is only a
// draw order in 2D, which the chest template carries).
GameObject* ChestAfterDelay(float& timer, const std::string& chestTemplate, int chestType) {
    timer += Time::delta();
    if (timer <= ChestAnimOpen::kOpenDelay) return nullptr;
    timer = kSpent;
    return SpawnChest(chestTemplate, chestType, true);
}
}  // namespace

void NewWeaponBonus::Award() {
    if (wonTemplate >= 0) return;
    wonTemplate = ChestAnimOpen::DrawBattleWeapon(chestType);
    if (wonTemplate < 0) {
        log::Warn("chest dialog: type ", chestType, " holds no battle weapon");
        return;
    }
    StoreTransaction transaction(PlayerProfile::Store());
    inventory::AddWeaponItemHere(wonTemplate);
    PlayerProfile::SetInt("HaveNewWeap", 1);  // the menu marks the inventory
}

void NewWeaponBonus::Update() {
    if (GameObject* chest = ChestAfterDelay(timer, ChestOpen, chestType)) {
        Award();  // a dialog shown without a victory
        if (auto* anim = chest->GetComponent<ChestAnimOpen>()) {
            anim->chestAmount = 0;
            if (wonTemplate >= 0) anim->ShowAwardedWeapon(wonTemplate);
        }
    }
}

bool NewWeaponBonusScroll::IsScrollLevel(const std::string& storyLevel) {
    for (const char* level : {"20", "28", "40", "55", "70", "85", "100"})
        if (storyLevel == level) return true;
    return false;
}

void NewWeaponBonusScroll::Start() {
    if (!ActiveOnStart) return;
    if (IsScrollLevel(PlayerProfile::GetString("StoryLevel")))
        if (MainConfig* config = MainConfig::Find()) config->victoryMainPrefab = gameObject()->name;
    gameObject()->SetActive(false);
}

void NewWeaponBonusScroll::Update() { ChestAfterDelay(timer, ChestOpen, 0); }

}  // namespace sk::arena
