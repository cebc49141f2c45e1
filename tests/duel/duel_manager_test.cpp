// The duel manager's rules (the map draw, the skin mask, the fighters' colours) and the menu.
#include <set>

#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/game_begin_manager.h"
#include "duel/menu/duel_menu_config.h"
#include "duel/weapons/weapon_manager.h"
#include "duel_fixture.h"
#include "platform/physics/physics2d.h"

namespace sk::duel::test {

// Collects 3000 draws per setting into sets, so repeats vanish and what remains is the range of
// maps the draw can give. The two sets differ by one argument, which decides whether 22 may come
// up.
TEST_F(DuelTest, RandomMapNeverDrawsTheRandomIndexAndTheHealthBarMapOnlyWithBars) {
    std::set<int> plain, bars;
    for (int i = 0; i < 3000; ++i) {
        plain.insert(GameBeginManager::ChooseMap(21, false, false, 0));
        bars.insert(GameBeginManager::ChooseMap(21, false, true, 0));
    }
    EXPECT_EQ(plain.count(21), 0u);
    EXPECT_EQ(plain.count(22), 0u);
    EXPECT_EQ(bars.count(21), 0u);
    EXPECT_EQ(bars.count(22), 1u);
    EXPECT_EQ(*plain.begin(), 0);
    EXPECT_EQ(*plain.rbegin(), 31);
    // The ends 0 and 31 span 32 indices; taking out 21 and 22 leaves 30, so this size also proves
    // that no other map is missing from the draw.
    EXPECT_EQ(plain.size(), 30u);
}

TEST_F(DuelTest, SurvivalPlaysTheCourseUnlessTheDrawIsRandom) {
    // Survival answers -1 for these fixed choices, even for 22, which a plain random draw leaves
    // out.
    for (int selection : {0, 5, 22, 31}) EXPECT_EQ(GameBeginManager::ChooseMap(selection, true, false, -1), -1);
    EXPECT_EQ(GameBeginManager::ChooseMap(7, false, false, 0), 7);
    std::set<int> drawn;
    // Selection 21 asks for a draw in survival too, and -1 is then one outcome among ordinary maps
    // such as 3.
    for (int i = 0; i < 3000; ++i) drawn.insert(GameBeginManager::ChooseMap(21, true, false, -1));
    EXPECT_EQ(drawn.count(-1), 1u);
    EXPECT_EQ(drawn.count(3), 1u);
}

}  // namespace sk::duel::test

namespace sk::duel::test {

// The score goes into the profile before the manager exists, so its start-up finds it there. The
// manager's own mask then changes while the saved one stays at 1.
TEST_F(DuelTest, AVeteranWithoutSkinsGetsTheScoreSetForTheRunOnly) {
    PlayerProfile::SetFloat("HighScore", 6);
    BattleGameManager* m = BattleGameManager::Ensure();
    Step();
    EXPECT_EQ(m->SkinNumber, BattleGameManager::kSkinsUnlockedByScore);
    EXPECT_EQ(PlayerProfile::GetInt("skin"), 1);
}

// Treats SkinNumber as a bit mask, one bit per skin, and compares it before and after a roll to
// see what that roll added.
TEST_F(DuelTest, ASkinRollUnlocksAtMostOneNewSkinAndNeverAnOwnedOne) {
    BattleGameManager* m = BattleGameManager::Ensure();
    Step();
    for (int i = 0; i < 400; ++i) {
        const int before = m->SkinNumber;
        m->AddSkinRandom();
        const int added = m->SkinNumber - before;
        // A power of two has a single bit, so added & (added - 1) is 0. From 5, gaining 8 passes:
        // 8 & 7 and 5 & 8 are both 0. Gaining 6 would fail, since 6 & 5 is 4. The test added > 1
        // rules out bit 0 and a mask that shrank.
        ASSERT_TRUE(added == 0 || (added > 1 && (added & (added - 1)) == 0 && !(before & added))) << added;
        ASSERT_EQ(PlayerProfile::GetInt("skin"), m->SkinNumber);
    }
    EXPECT_GT(m->SkinNumber, 1);  // forty or so wins in 400 rolls
    // This is 0x7FFFFFFF, every bit below the sign bit, so no skin is left to win and further
    // rolls must leave the mask as it is.
    m->SkinNumber = 0x7FFFFFFE | 1;
    PlayerProfile::SetInt("skin", m->SkinNumber);
    for (int i = 0; i < 100; ++i) m->AddSkinRandom();
    EXPECT_EQ(PlayerProfile::GetInt("skin"), 0x7FFFFFFF);
}

TEST_F(DuelTest, TheLeftFighterNeverTakesTheFirstFourColours) {
    BattleGameManager* m = BattleGameManager::Ensure();
    Step();
    std::set<int> left, right;
    for (int i = 0; i < 500; ++i) {
        m->randomColr();
        left.insert(m->player1Skin);
        right.insert(m->player2Skin);
        // The index and the colour are stored separately, so a roll has to change both together;
        // the static enemy colour must likewise follow the right fighter's.
        ASSERT_EQ(m->skinColor, BattleGameManager::palette[static_cast<size_t>(m->player1Skin)]);
        ASSERT_EQ(BattleGameManager::colrofEnemy, m->skinColor2);
    }
    // Ten different values starting at 4 on the left against fourteen on the right: the left draw
    // lacks the four lowest.
    EXPECT_EQ(*left.begin(), 4);
    EXPECT_EQ(left.size(), 10u);
    EXPECT_EQ(right.size(), 14u);
}

TEST_F(DuelTest, ASecondManagerDestroysItselfAndTheFirstSurvivesLoads) {
    BattleGameManager* first = BattleGameManager::Ensure();
    Step();
    // Built by hand because Ensure hands back the manager that already exists. The step that
    // follows gives the newcomer time to start and remove itself.
    GameObject::Create(BattleGameManager::kObjectName)->AddComponent<BattleGameManager>();
    Step();
    EXPECT_EQ(BattleGameManager::instance.get(), first);
    // A marker: a manager rebuilt by the scene load would not carry this 3.
    first->GaucheVictory = 3;
    OpenArena(0);
    Step();
    ASSERT_TRUE(BattleGameManager::instance);
    EXPECT_EQ(BattleGameManager::instance->GaucheVictory, 3);
    int managers = 0;
    // Objects awaiting destruction may still be in the engine's list, so they are left out of the
    // count.
    for (const auto& o : engine->objects()) managers += o && !o->destroyPending() && o->GetComponent<BattleGameManager>();
    EXPECT_EQ(managers, 1);
}

}  // namespace sk::duel::test


namespace sk::duel::test {

TEST_F(DuelTest, TheMenusChoicesReachTheArena) {
    ASSERT_TRUE(engine->LoadSceneNow(kMenuScene));
    Step();
    DuelMenuConfig* config = GameObject::Find("Canvas")->GetComponent<DuelMenuConfig>();
    config->ToggleMode();
    // Twelve presses are more than the nine steps from 0 to 9, and the level is expected to stand
    // at 9 afterwards.
    for (int i = 0; i < 12; ++i) config->ChangeLevel(1);
    config->ChangeMap(2);  // Random, then 22 and 23
    config->ChangeMatch(1);  // endless, then first to 3
    ASSERT_TRUE(BattleGameManager::instance);
    // Read before the toggle, so the later check holds whichever way the bars are set by default.
    const bool barsAtStart = BattleGameManager::instance->HealthBar;
    config->ToggleHealthBars();
    config->ChangeWeaponB(1);   // random, then the sword
    config->ChangeWeaponR(-1);  // random, back round to the last weapon in the game
    config->Play();
    Step(2);
    BattleGameManager* m = BattleGameManager::instance.get();
    ASSERT_TRUE(m);
    EXPECT_EQ(engine->sceneName(), kArenaScene);
    EXPECT_EQ(engine->sceneIndex(), kArenaBuildIndex);
    EXPECT_FALSE(m->OnePlayer);
    EXPECT_EQ(m->AiLevel, 9);
    EXPECT_EQ(m->map, 23);
    EXPECT_EQ(m->matchLength, 3);
    EXPECT_EQ(m->HealthBar, !barsAtStart);
    EXPECT_EQ(m->weaponB, 1);  // the sword
    EXPECT_EQ(m->weaponR, catalogue::LiveCodes().back());
    EXPECT_TRUE(Part("Sword"));
    // The right fighter's parts carry the suffix " d", so this finds the weapon in the right hand,
    // as the plain "Sword" finds the left one.
    EXPECT_TRUE(Part(std::string(catalogue::Find(m->weaponR)->object) + " d"));
    EXPECT_EQ(DuelMenuConfig::MapCaption(21), "Random");
    EXPECT_EQ(DuelMenuConfig::MapCaption(22), "Bomb Arena (health bars)");
    // Every map has a name of its own.
    std::set<std::string> names;
    for (int i = 0; i <= BattleGameManager::kLastMap; ++i) names.insert(DuelMenuConfig::MapCaption(i));
    // A caption shared by two maps would make the set smaller than the number of indices, which
    // run from 0 to kLastMap inclusive.
    EXPECT_EQ(names.size(), static_cast<size_t>(BattleGameManager::kLastMap + 1));
    EXPECT_EQ(names.count(""), 0u);
    // Two humans: neither fighter is steered by the computer.
    EXPECT_FALSE(GameObject::Find("bout2")->GetComponent<PlayerDirection>()->AI);
}

}  // namespace sk::duel::test


namespace sk::duel::test {

TEST_F(DuelTest, TheDuelsLayerRulesStayInTheDuel) {
    OpenArena(0);
    Step();
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(layers::kLeftBody, layers::kLeftWeapon));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(layers::kIntangible, layers::kRightBody));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(layers::kLeftBody, layers::kRightBody));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(layers::kIntangible, layers::kGround));
    // Reloading the arena leaves it and enters it again, so any clean-up on leaving must not wipe
    // out the rules the new round sets.
    engine->LoadScene(kArenaScene);  // the next round
    Step(2);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(layers::kLeftBody, layers::kLeftWeapon));
    // An empty scene sets no layer rules itself, so any pair still ignored in it would be left
    // over from the duel.
    SceneRegistry::Register("elsewhere", -1, [] {});
    ASSERT_TRUE(engine->LoadSceneNow("elsewhere"));
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) ASSERT_FALSE(Physics2D::GetIgnoreLayerCollision(a, b)) << a << " " << b;
}

}  // namespace sk::duel::test
