// The character page: the level-up price and gate, one random skill per level-up, and the
// spread of the draw.
#include <map>

#include "economy_fixture.h"
#include "menu/economy/character_upgrade.h"
#include "platform/core/random.h"

namespace sk::menu::test {
namespace {

// Checks that a level-up takes its gems, raises charLevel and adds one point to one skill, through
// BuyLevelUp, the page's messages and LevelUpRandomSkill. SkillSum lets a test count the points
// without knowing which skill was drawn. Tests that change the profile on an open page send
// UpdateSkillsInfo before they read its labels and button.
int SkillSum() {
    int sum = 0;
    for (const char* k : SkillKeys()) sum += PlayerProfile::GetInt(k);
    return sum;
}

TEST_F(EconomyTest, LevelUpCostsTwiceTheLevelPlusThirtyGems) {
    PlayerProfile::SetInt("gem", 31);
    Open("Preview.Character");
    GameObject* button = Obj("b_skillLevelUp");
    // Level 1 costs 30 + 2 * 1 = 32, one more than the 31 gems held; level 2 costs 34.
    EXPECT_EQ(TextOf("t_costGemUpgrade"), "32");
    EXPECT_EQ(button->tag, "Untagged");
    EXPECT_EQ(SpriteColor(button), Color::Grey());

    PlayerProfile::SetInt("gem", 32);
    Obj("100.Character")->SendMessage("UpdateSkillsInfo");
    EXPECT_EQ(button->tag, "Button");
    EXPECT_EQ(SpriteColor(button), Color::Green());
    EXPECT_TRUE(BuyLevelUp());  // the purchase behind the menu's "b_skillLevelUp"
    Obj("100.Character")->SendMessage("UpdateSkillsInfo");
    EXPECT_EQ(PlayerProfile::GetInt("gem"), 0);
    EXPECT_EQ(PlayerProfile::GetInt("charLevel"), 2);
    EXPECT_EQ(SkillSum(), 1);
    EXPECT_EQ(TextOf("t_costGemUpgrade"), "34");
    EXPECT_EQ(TextOf("t_charLevel"), "2");
    EXPECT_EQ(button->tag, "Untagged");
    EXPECT_FALSE(BuyLevelUp());
    EXPECT_EQ(PlayerProfile::GetInt("charLevel"), 2);
}

TEST_F(EconomyTest, RandomSkillRaisesOneSkillAndShowsItsEffectOnTheIcon) {
    Open("Preview.Character");
    Obj("100.Character")->SendMessage("RandomSkill");
    Obj("100.Character")->SendMessage("UpdateSkillsInfo");
    EXPECT_EQ(SkillSum(), 1);
    EXPECT_EQ(PlayerProfile::GetInt("charLevel"), 2);
    GameObject* effect = GameObject::Find("economyEffect");
    ASSERT_NE(effect, nullptr);
    // The drawn skill is not known beforehand, so the loop looks for the key that now holds 1.
    for (const char* k : SkillKeys())
        if (PlayerProfile::GetInt(k) == 1) {
            EXPECT_EQ(effect->transform().position(), Obj(k)->transform().position());
            EXPECT_EQ(TextOf(std::string("t_s_") + k), "1");
        }
}

TEST_F(EconomyTest, EverySkillIsDrawnAboutOneTimeInEight) {
    Random::SeedGlobal(11);
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) LevelUpRandomSkill();
    EXPECT_EQ(PlayerProfile::GetInt("charLevel"), 1 + kDraws);
    for (const char* k : SkillKeys()) {
        // An even draw gives 8000 / 8 = 1000 a skill, with a standard deviation near 30, so 150
        // either way is about five deviations.
        EXPECT_GT(PlayerProfile::GetInt(k), kDraws / 8 - 150) << k;
        EXPECT_LT(PlayerProfile::GetInt(k), kDraws / 8 + 150) << k;
    }
}

}  // namespace
}  // namespace sk::menu::test
