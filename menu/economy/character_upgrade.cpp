/*
 * Prices, sells and applies level-ups, and keeps the character page in step with the profile. A
 * press enters at PressLevelUp, which buys through BuyLevelUp; only a completed purchase reaches
 * the page component, which then plays the effect and redraws. The component stores no levels of
 * its own: each refresh reads the profile again, and Update repeats it when the watch reports a
 * change.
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
// Each name serves three ways: as profile key, as the name of the icon object ShowRaised looks up,
// and as the suffix of a "t_s_" label. The draw bounds in LevelUpRandomSkill are literals, so a
// change in the number of entries must be made there too.
constexpr const char* kSkills[] = {"maxHp", "stunLess", "lifeSteal", "speed", "backDamage", "chanceRevive", "regenHp",
                                   "critDamage"};
}

std::span<const char* const> SkillKeys() { return kSkills; }

int CharacterLevel() { return std::max(PlayerProfile::GetInt("charLevel"), 1); }

// In 64 bits: a stored level near the 32-bit limit must not wrap the price to the other sign.
int LevelUpPrice(int charLevel) {
    return static_cast<int>(std::min<int64_t>(2 * int64_t{std::max(charLevel, 1)} + 30, INT32_MAX));
}

std::string LevelUpRandomSkill() {
    const int level = CharacterLevel();
    PlayerProfile::SetInt("charLevel", level == INT32_MAX ? level : level + 1);
    // The upper bound is exclusive: draws run 1 to 8, giving indices 0 to 7.
    const std::string key = kSkills[Random::RangeInt(1, 9) - 1];
    AddToIntKey(key, 1);
    return key;
}

Purchase BuyLevelUp() {
    PurchaseWrites writes;
    // Priced before the level rises: buying at level 5 costs 2 x 5 + 30 = 40 gems, and the next
    // one 42.
    const Price price{"gem", LevelUpPrice(CharacterLevel()), "gems"};
    if (std::string why = Shortfall({price}); !why.empty()) return {why, ""};
    Take({price});
    return {"", LevelUpRandomSkill()};
}

bool PressLevelUp() {
    const Purchase bought = BuyLevelUp();
    if (!ShowIfRefused(bought)) return false;
    // The purchase is complete by now, so a missing page costs only the effect and the redraw.
    GameObject* page = GameObject::Find(characterUpgrade::kObjectName);
    if (auto* character = page ? page->GetComponent<characterUpgrade>() : nullptr) {
        character->ShowRaised(bought.made);
        character->UpdateSkillsInfo();
    }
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

void characterUpgrade::Update() {
    if (watch_.Moved()) UpdateSkillsInfo();
}

void characterUpgrade::UpdateSkillsInfo() {
    for (const char* key : kSkills) ShowText(std::string("t_s_") + key, std::to_string(PlayerProfile::GetInt(key)));
    const int level = CharacterLevel();
    ShowText("t_charLevel", std::to_string(level));
    const int price = LevelUpPrice(level);
    ShowText("t_costGemUpgrade", std::to_string(price));
    GateButton(GameObject::Find("b_skillLevelUp"), PlayerProfile::GetInt("gem") >= price);
}

void characterUpgrade::RandomSkill() { ShowRaised(LevelUpRandomSkill()); }

void characterUpgrade::ShowRaised(const std::string& key) {
    GameObject* icon = GameObject::Find(key);
    if (!icon || upgradeEffect.empty() || !Prefabs::Has(upgradeEffect)) return;
    Prefabs::Instantiate(upgradeEffect, icon->transform().position(), 0, &transform());
}

}  // namespace sk::menu
