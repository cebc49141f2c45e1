// The character page on "100.Character": the character level, the eight skills and the
// level-up sold for gems, which raises one skill drawn at random.
#pragma once
#include <span>
#include <string>

#include "menu/economy/purchase.h"
#include "platform/scene/component.h"
#include "profile/player_profile.h"

namespace sk::menu {

// The skills in draw order (draw 1 is the first): "maxHp", "stunLess", "lifeSteal", "speed",
// "backDamage", "chanceRevive", "regenHp", "critDamage".
std::span<const char* const> SkillKeys();

// The character level as the page prices it: "charLevel", read as 1 (the first start's) when a
// damaged profile holds less, so a negative level never makes a price that pays gems.
int CharacterLevel();

// Gems a level-up costs at character level `charLevel`: 2 x level + 30, with a level below 1
// read as 1 and the sum kept in the 32-bit range.
int LevelUpPrice(int charLevel);

// One level-up without its price: "charLevel" = CharacterLevel() + 1 and one skill, drawn 1..8
// from the global generator, + 1 (both saturating). Returns the skill's key.
std::string LevelUpRandomSkill();

// The one level-up the menu's "b_skillLevelUp" and the campaign buy: checks the gems now, pays
// the price and levels up, all in one transaction. Refused ("Not enough gems"), with nothing
// changed, when the gems do not cover it; `made` is the raised skill's key.
Purchase BuyLevelUp();

// The press of "b_skillLevelUp": BuyLevelUp, then on the page "100.Character" the effect over the
// raised skill and the refresh; a refusal is shown to the player. True when it was bought.
bool PressLevelUp();

class characterUpgrade final : public Component {
public:
    static constexpr const char* kObjectName = "100.Character";
    std::string upgradeEffect;   // template spawned over the raised skill's icon

    void UpdateSkillsInfo();     // the levels, the price and the gate of "b_skillLevelUp"
    void RandomSkill();          // one level-up without a price, with its effect
    void ShowRaised(const std::string& skill);  // the effect over the skill's icon

    const MessageTable* messages() const override;

private:
    void Start() override;
    void Update() override;      // re-gates after any change of the profile
    ProfileWatch watch_;
};

}  // namespace sk::menu
