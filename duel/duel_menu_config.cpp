/*
 * Turns the menu's buttons into changes of the BattleGameManager's own fields, then rewrites the
 * labels from those fields. The screen keeps no copy of the choices, so each change has to end in
 * Refresh or its label goes stale. Without a manager the handlers change nothing and the labels
 * stay as they are.
 */
#include "duel/duel_menu_config.h"

#include <algorithm>
#include <string>
#include <vector>

#include "duel/battle_game_manager.h"
#include "duel/weapon_manager.h"
#include "platform/render/ui/text.h"

namespace sk::duel {

BattleGameManager* DuelMenuConfig::Manager() const { return BattleGameManager::instance.get(); }

std::string DuelMenuConfig::MapCaption(int map) {
    if (map == BattleGameManager::kRandomMap) return "Random";
    // Indexes below the random slot are shown counting from 1 and those above it as they are, so
    // the captions run on without a gap: 20 gives "Map 21" and 22 gives "Map 22".
    std::string caption = "Map " + std::to_string(map < BattleGameManager::kRandomMap ? map + 1 : map);
    return map == BattleGameManager::kHealthBarMap ? caption + " (health bars)" : caption;
}

void DuelMenuConfig::ToggleMode() {
    if (BattleGameManager* m = Manager()) m->OnePlayer = !m->OnePlayer;
    Refresh();
}

void DuelMenuConfig::ChangeLevel(int by) {
    // Both computer levels are set from AiLevel, so a different AiLevelGauche is overwritten by
    // the first press.
    if (BattleGameManager* m = Manager()) m->AiLevel = m->AiLevelGauche = std::clamp(m->AiLevel + by, 0, kMaxAiLevel);
    Refresh();
}

void DuelMenuConfig::ChangeMap(int by) {
    if (BattleGameManager* m = Manager()) {
        const int n = BattleGameManager::kLastMap + 1;
        // The second remainder handles steps below zero: with 32 indexes, going from 0 by -1 gives
        // -1 + 32 = 31.
        m->map = ((m->map + by) % n + n) % n;
    }
    Refresh();
}

void DuelMenuConfig::ToggleHealthBars() {
    if (BattleGameManager* m = Manager()) m->HealthBar = !m->HealthBar;
    Refresh();
}

int DuelMenuConfig::NextWeapon(int code, int by) {
    // Random's 0 is put in first, so the cycle is never empty and the remainder below never
    // divides by zero.
    std::vector<int> cycle{0};
    for (int c : WeaponManager::LiveCodes()) cycle.push_back(c);
    const int n = static_cast<int>(cycle.size());
    const auto at = std::find(cycle.begin(), cycle.end(), code);
    // A code that is not in the cycle counts as random, so +1 leads from it to the first weapon.
    const int i = at == cycle.end() ? 0 : static_cast<int>(at - cycle.begin());
    return cycle[((i + by) % n + n) % n];
}

void DuelMenuConfig::ChangeWeaponB(int by) {
    if (BattleGameManager* m = Manager()) m->weaponB = NextWeapon(m->weaponB, by);
    Refresh();
}

void DuelMenuConfig::ChangeWeaponR(int by) {
    if (BattleGameManager* m = Manager()) m->weaponR = NextWeapon(m->weaponR, by);
    Refresh();
}

void DuelMenuConfig::Play() {
    if (BattleGameManager* m = Manager()) {
        if (m->OnePlayer) m->play1();
        else m->play2();
    }
}

void DuelMenuConfig::Refresh() {
    BattleGameManager* m = Manager();
    if (!m) return;
    if (Text* t = modeText.get()) t->text = m->OnePlayer ? "1 player vs computer" : "2 players, one device";
    if (Text* t = levelText.get()) t->text = "Computer level " + std::to_string(m->AiLevel);
    if (Text* t = mapText.get()) t->text = MapCaption(m->map);
    if (Text* t = barsText.get()) t->text = m->HealthBar ? "Health bars: on" : "Health bars: off";
    auto weapon = [](int code) { return code == 0 ? std::string("Random") : std::string(WeaponManager::WeaponName(code)); };
    if (Text* t = weaponTextB.get()) t->text = "Left: " + weapon(m->weaponB);
    if (Text* t = weaponTextR.get()) t->text = "Right: " + weapon(m->weaponR);
}

}  // namespace sk::duel
