/*
 * Start counts story battles in "DoWeapRew" and either puts the offer on the camera with time
 * stopped or destroys the object. While the offer is up, Update passes taps to HitButton: refusing
 * resumes time and removes the offer, but the video button only starts the video. Time then stays
 * stopped until the "CreateWeapon" message arrives.
 */
#include "arena/reward_weapon_in_game.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "arena/main_config.h"
#include "arena/stats.h"
#include "arena/tapped_button.h"
#include "arena/weapon_collector.h"
#include "arena/weapon_icon.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"
#include "profile/currency.h"
#include "profile/player_profile.h"
#include "shell/rewarded_video_ad_caller.h"

namespace sk::arena {
namespace {
// The scene's name as a story level; 0 when it is not a number.
int SceneLevel() {
    const std::string& name = Engine::Current().sceneName();
    int level = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), level);
    // The number must use up the whole name: "12" gives 12, while "12b" stops early and gives 0.
    return ec == std::errc() && end == name.data() + name.size() ? level : 0;
}
}  // namespace

const MessageTable* rewardWeaponInGame::messages() const {
    static const MessageTable table{{"CreateWeapon", &rewardWeaponInGame::CreateWeapon}};
    return &table;
}

// Level 5 draws up to 21; from level 17 on the cap of 33 holds. Level 0 still leaves 15 and 16 to
// draw from.
int rewardWeaponInGame::LastTemplate(int level) { return std::min(level + 16, 33); }

void rewardWeaponInGame::Start() {
    MainConfig* config = MainConfig::Find();
    if (config && config->StoryMode) {
        AddToIntKey("DoWeapRew", 1);
        if (PlayerProfile::GetInt("DoWeapRew") > 2) {
            // The upper end of RangeInt is excluded, hence the + 1.
            weaponNum = Random::RangeInt(FirstTemplate(), LastTemplate(SceneLevel()) + 1);
            ShowWeaponIcon(weapon_icon.get(), weaponNum, 4.2f, 1330);
            if (Camera* cam = Camera::main()) {
                transform().SetParent(&cam->gameObject()->transform(), false);
                transform().SetLocalPosition({0, 0});
            }
            // The counter stood at 3; from 0 the next two story battles only raise it to 1 and 2
            // and show no offer.
            PlayerProfile::SetInt("DoWeapRew", 0);
            // The fight waits while the player decides; both answers set the time running again.
            Time::SetTimeScale(0);
            shown_ = true;
            gameObject()->BroadcastMessage("CallRewardedAd");  // the video button checks a video is there

            // Returning here keeps the object alive; every other path falls through to the Destroy
            // below.
            return;
        }
    }
    Object::Destroy(gameObject());
}

void rewardWeaponInGame::Update() {
    if (GameObject* button = TappedButton(&transform())) HitButton(button);
}

void rewardWeaponInGame::HitButton(GameObject* button) {
    if (button->name == "b_receiveWeapon") {
        if (auto* video = button->GetComponent<shell::RewardedVideoAdCaller>()) video->WatchRewardedVideo();
    } else if (button->name == "b_notNeedWeap") {
        Time::SetTimeScale(1);
        // The offer's root sits two levels above the button, so changing that nesting changes what
        // is removed.
        Transform* panel = button->transform().parent();
        Transform* offer = panel ? panel->parent() : nullptr;
        if (offer) Object::Destroy(offer->gameObject());
    }
}

void rewardWeaponInGame::CreateWeapon() {
    // Time resumes before the lookups, so a missing hero or catalogue cannot leave the battle
    // frozen.
    Time::SetTimeScale(1);
    GameObject* hero = GameObject::Find(Stats::kHeroName);
    WeaponCollector* catalogue = WeaponCollector::Find();
    if (hero && catalogue) {
        const Vec2 at = hero->transform().position() + Vec2{4.5f, 0};
        if (GameObject* weapon = catalogue->SpawnCopy(weaponNum, at, transform().rotation())) {
            if (GameObject* pointer = GameObject::Find("weaponHere"))
                Prefabs::Instantiate(pointer, weapon->transform().position(), weapon->transform().rotation());
        }
    }
    Object::Destroy(gameObject());
}

}  // namespace sk::arena
