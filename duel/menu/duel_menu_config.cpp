/*
 * Turns each menu press into a change of the duel manager's settings, then has Refresh rewrite the
 * captions from what the manager now holds. Accessories take a longer path: shown_ records what
 * the preview displays, and ShowAccessory passes it on to the manager only when its marker is
 * Accessible. The practice choice stays here until Practice hands it over. Without a manager, its
 * settings stay untouched and Refresh writes nothing.
 */
#include "duel/menu/duel_menu_config.h"

#include <algorithm>
#include <string>
#include <vector>

#include "duel/battle_game_manager.h"
#include "duel/maps/map_names.h"
#include "duel/maps/map_preview.h"
#include "duel/match_result.h"
#include "duel/menu/accessory_catalogue.h"
#include "duel/menu/accessory_marker.h"
#include "duel/menu/skin_manager.h"
#include "duel/weapons/catalogue.h"
#include "duel/weapons/practice.h"
#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

namespace {

// Switches on the accessory `num` of one preview and every other off; returns its marker.
template <typename T> const AccessoryMarker* ShowOnly(const std::vector<Ref<T>>& list, int num) {
    // Stays null when no marker carries the number, which ShowAccessory takes as nothing to store.
    const AccessoryMarker* shown = nullptr;
    for (const Ref<T>& r : list)
        if (T* marker = r.get()) {
            marker->gameObject()->SetActive(marker->num == num);
            if (marker->num == num) shown = marker;
        }
    return shown;
}

}  // namespace

BattleGameManager* DuelMenuConfig::Manager() const { return BattleGameManager::instance.get(); }

void DuelMenuConfig::Start() {
    if (BattleGameManager* m = Manager()) {
        // SkinManager::RefreshLocks returns early while this flag is off, so it must be set before
        // the ShowAccessory calls below.
        m->CharCustomize = true;
        shown_ = {m->AccesorieB, m->AccesorieR};
    }
    // Has to come before ShowAccessory, which searches the marker lists this call fills; the skin
    // manager's own first pass comes only 0.1 s after its Start.
    if (SkinManager* s = skins.get()) s->CheckAvailable();  // the previews dress at once
    ShowAccessory(false);
    ShowAccessory(true);
    Refresh();
}

void DuelMenuConfig::OnDestroy() {
    // The manager outlives the menu, so the flag has to be cleared here or it would still be on
    // after the menu is gone.
    if (BattleGameManager* m = Manager()) m->CharCustomize = false;
}

std::string DuelMenuConfig::MapCaption(int map) {
    const std::string caption = maps::MapName(map);
    return map == BattleGameManager::kHealthBarMap ? caption + " (health bars)" : caption;
}

void DuelMenuConfig::ToggleMode() {
    if (BattleGameManager* m = Manager()) m->OnePlayer = !m->OnePlayer;
    Refresh();
}

void DuelMenuConfig::ChangeLevel(int by) {
    // Both computer levels are set from AiLevel, so the two sides stay equal whatever
    // AiLevelGauche held. The ends do not wrap: 9 with +1 stays 9.
    if (BattleGameManager* m = Manager()) m->AiLevel = m->AiLevelGauche = std::clamp(m->AiLevel + by, 0, kMaxAiLevel);
    Refresh();
}

void DuelMenuConfig::ChangeMap(int by) {
    if (BattleGameManager* m = Manager()) {
        const int n = BattleGameManager::kLastMap + 1;
        // In C++ the remainder of a negative number is negative, so n is added before the second
        // remainder. With 32 maps, 0 with -1 gives -1, then 31.
        m->map = ((m->map + by) % n + n) % n;
    }
    Refresh();
}

void DuelMenuConfig::ChangeMatch(int by) {
    if (BattleGameManager* m = Manager()) m->matchLength = match::Next(m->matchLength, by);
    Refresh();
}

void DuelMenuConfig::ToggleHealthBars() {
    if (BattleGameManager* m = Manager()) m->HealthBar = !m->HealthBar;
    Refresh();
}

int DuelMenuConfig::NextWeapon(int code, int by) {
    // Code 0, the random choice, leads the cycle, so n is at least 1 and the remainder below never
    // divides by zero.
    std::vector<int> cycle{0};
    for (int c : catalogue::LiveCodes()) cycle.push_back(c);
    const int n = static_cast<int>(cycle.size());
    const auto at = std::find(cycle.begin(), cycle.end(), code);
    // A code that is not in the cycle counts as random, so a step of +1 from it gives the first
    // live weapon.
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

int DuelMenuConfig::NextAccessory(int num, int by) {
    const std::vector<AccessoryEntry>& all = Accessories();
    const int n = static_cast<int>(all.size());
    int i = 0;
    while (i < n && all[static_cast<size_t>(i)].num != num) ++i;
    // An unknown number is treated as the first entry. With the table's 12 entries, accessory 11
    // with +1 gives index 12, which wraps to 0.
    if (i == n) i = 0;
    return all[static_cast<size_t>(((i + by) % n + n) % n)].num;
}

void DuelMenuConfig::ChangeAccessoryB(int by) {
    // The number on show moves on to locked accessories too. ShowAccessory must run before
    // Refresh, because the caption compares this number with the one the manager holds.
    shown_[0] = NextAccessory(shown_[0], by);
    ShowAccessory(false);
    Refresh();
}

void DuelMenuConfig::ChangeAccessoryR(int by) {
    shown_[1] = NextAccessory(shown_[1], by);
    ShowAccessory(true);
    Refresh();
}

void DuelMenuConfig::ShowAccessory(bool right) {
    SkinManager* s = skins.get();
    if (!s) return;
    const AccessoryMarker* shown = right ? ShowOnly(s->skinR, shown_[1]) : ShowOnly(s->skinB, shown_[0]);
    // A locked accessory leaves the manager's number alone, so the fighter keeps the last unlocked
    // choice while the preview shows another.
    if (BattleGameManager* m = Manager(); m && shown && shown->Accessible)
        (right ? m->AccesorieR : m->AccesorieB) = shown->num;
    // Updates the lock icon at once instead of waiting for the repeating pass, which runs every
    // 0.2 s.
    s->RefreshLocks();
}

void DuelMenuConfig::Play() {
    if (BattleGameManager* m = Manager()) {
        if (m->OnePlayer) m->play1();
        else m->play2();
    }
}

void DuelMenuConfig::ChangePractice(int by) {
    const int n = static_cast<int>(practice::Slots().size());
    // Practice numbers start at 1, so the value is shifted to 0 for the wrap and back afterwards.
    // With 5 slots, 1 with -1 gives -1, then 4, then 5. The check on n avoids a remainder by zero.
    if (n > 0) practice_ = ((practice_ - 1 + by) % n + n) % n + 1;
    Refresh();
}

void DuelMenuConfig::Practice() {
    if (BattleGameManager* m = Manager()) m->playPractice(practice_);
}

void DuelMenuConfig::PlaySurvival() {
    // The argument is true for two humans, the opposite sense of OnePlayer.
    if (BattleGameManager* m = Manager()) m->playSurvival(!m->OnePlayer);
}

void DuelMenuConfig::Refresh() {
    BattleGameManager* m = Manager();
    if (!m) return;
    if (Text* t = modeText.get()) t->text = m->OnePlayer ? "1 player vs computer" : "2 players, one device";
    if (Text* t = levelText.get()) t->text = "Computer level " + std::to_string(m->AiLevel);
    if (Text* t = mapText.get()) t->text = MapCaption(m->map);
    if (maps::MapPreview* p = mapPreview.get()) p->map = m->map;
    if (Text* t = matchText.get()) t->text = match::Caption(m->matchLength);
    if (Text* t = barsText.get()) t->text = m->HealthBar ? "Health bars: on" : "Health bars: off";
    auto weapon = [](int code) { return code == 0 ? std::string("Random") : std::string(catalogue::Find(code) ? catalogue::Find(code)->name : "None"); };
    if (Text* t = weaponTextB.get()) t->text = "Left: " + weapon(m->weaponB);
    if (Text* t = weaponTextR.get()) t->text = "Right: " + weapon(m->weaponR);
    auto accessory = [m](int num, bool right) {
        const AccessoryEntry* e = FindAccessory(num);
        std::string caption = e ? e->name : "None";
        // Locked is inferred from a mismatch with the manager's number, not read from the marker.
        // If the manager holds 3 and 5 is on show, the caption reads "Crown (locked)".
        return num == (right ? m->AccesorieR : m->AccesorieB) ? caption : caption + " (locked)";
    };
    if (Text* t = practiceText.get())
        t->text = practice::Find(practice_) ? practice::Find(practice_)->name : "";
    if (Text* t = accessoryTextB.get()) t->text = accessory(shown_[0], false);
    if (Text* t = accessoryTextR.get()) t->text = accessory(shown_[1], true);
}

}  // namespace sk::duel
