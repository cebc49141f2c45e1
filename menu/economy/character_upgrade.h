// The character page on "100.Character": the character level, the eight skills and the
// level-up sold for gems, which raises one skill drawn at random.
#pragma once
#include <span>
#include <string>

#include "platform/scene/component.h"

namespace sk::menu {

// The skills in draw order (draw 1 is the first): "maxHp", "stunLess", "lifeSteal", "speed",
// "backDamage", "chanceRevive", "regenHp", "critDamage".
std::span<const char* const> SkillKeys();

// Gems a level-up costs at character level `charLevel`: 2 x level + 30.
int LevelUpPrice(int charLevel);

// One level-up without its price: "charLevel" + 1 and one skill, drawn 1..8 from the global
// generator, + 1. Returns the skill's key.
std::string LevelUpRandomSkill();

// The menu's "b_skillLevelUp" without the scene: pays the price and levels up. False, and
// nothing paid, when the gems do not cover it.
bool BuyLevelUp();

class characterUpgrade final : public Component {
public:
    static constexpr const char* kObjectName = "100.Character";
    std::string upgradeEffect;   // template spawned over the raised skill's icon

    void UpdateSkillsInfo();     // the levels, the price and the gate of "b_skillLevelUp"
    void RandomSkill();          // one level-up (the menu has taken the price)

    const MessageTable* messages() const override;

private:
    void Start() override;
};

}  // namespace sk::menu
