/*
 * Raises the character level together with one random skill, and shows the levels and the next
 * price on the page. BuyLevelUp does the whole purchase without a scene, while the component's
 * RandomSkill only levels up and plays the effect. RandomSkill leaves the texts as they were, so
 * UpdateSkillsInfo has to run afterwards to show the new values.
 */
#include "menu/economy/character_upgrade.h"

#include <algorithm>
#include <cstdint>

#include "menu/economy/menu_controls.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"
#include "profile/currency.h"
#include "profile/player_profile.h"

namespace sk::menu {
namespace {
constexpr const char* kSkills[] = {"maxHp", "stunLess", "lifeSteal", "speed", "backDamage", "chanceRevive", "regenHp",
                                   "critDamage"};
}

std::span<const char* const> SkillKeys() { return kSkills; }

// In 64 bits: a stored level near the 32-bit limit must not wrap the price to the other sign.
int LevelUpPrice(int charLevel) {
    // Level 1 costs 2 x 1 + 30 = 32, and level 2000000000 is held at INT32_MAX. The lower bound is
    // one above INT32_MIN so that the price can still be negated when it is paid.
    return static_cast<int>(std::clamp<int64_t>(2 * int64_t{charLevel} + 30, INT32_MIN + 1, INT32_MAX));
}

std::string LevelUpRandomSkill() {
    AddToIntKey("charLevel", 1);
    // The upper end 9 is excluded, so draws run 1 to 8 and shift down to an index: draw 3 gives
    // kSkills[2], "lifeSteal".
    const std::string key = kSkills[Random::RangeInt(1, 9) - 1];
    AddToIntKey(key, 1);
    return key;
}

bool BuyLevelUp() {
    // Read before the level-up, because LevelUpRandomSkill raises "charLevel" and with it the
    // price.
    const int price = LevelUpPrice(PlayerProfile::GetInt("charLevel"));
    if (PlayerProfile::GetInt("gem") < price) return false;
    SetGoldGem(0, -price);
    LevelUpRandomSkill();
    return true;
}

const MessageTable* characterUpgrade::messages() const {
    static const MessageTable table{
        {"UpdateSkillsInfo", &characterUpgrade::UpdateSkillsInfo},
        {"RandomSkill", &characterUpgrade::RandomSkill},
    };
    return &table;
}

void characterUpgrade::Start() { UpdateSkillsInfo(); }

void characterUpgrade::UpdateSkillsInfo() {
    for (const char* key : kSkills) ShowText(std::string("t_s_") + key, std::to_string(PlayerProfile::GetInt(key)));
    const int level = PlayerProfile::GetInt("charLevel");
    ShowText("t_charLevel", std::to_string(level));
    const int price = LevelUpPrice(level);
    ShowText("t_costGemUpgrade", std::to_string(price));
    GateButton(GameObject::Find("b_skillLevelUp"), PlayerProfile::GetInt("gem") >= price);
}

void characterUpgrade::RandomSkill() {
    const std::string key = LevelUpRandomSkill();
    // The skill's key doubles as the name of its icon object; without that object or the template
    // the level-up still counts and only the effect is left out.
    GameObject* icon = GameObject::Find(key);
    if (!icon || upgradeEffect.empty() || !Prefabs::Has(upgradeEffect)) return;
    Prefabs::Instantiate(upgradeEffect, icon->transform().position(), 0, &transform());
}

}  // namespace sk::menu
