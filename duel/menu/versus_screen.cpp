/*
 * Prepares the versus screen's parts as they come alive and dresses its preview fighters. A
 * fighter's object name decides its side, and with it the body colour and how its weapon is
 * picked; the forced weapons come from the duel manager.
 */
#include "duel/menu/versus_screen.h"

#include "duel/battle_game_manager.h"
#include "duel/sound_player.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void ForOnlineMOde::Awake() {
    if (GameObject* a = part1.get()) a->SetActive(false);
    if (GameObject* b = part2.get()) b->SetActive(true);
}

const MessageTable ScriptForBar::kMessages{{"homeBtn", &ScriptForBar::homeBtn}};

void ScriptForBar::OnEnable() {
    for (GameObject* g : {bar1.get(), bar2.get(), homeBtnz.get()})
        if (g) g->SetActive(false);
}

void ScriptForBar::homeBtn() { Engine::Current().LoadScene(SoundPlayer_::kMainMenuScene); }

void WeaponSkinSelection::Show(std::vector<Ref<GameObject>>& list, int index) {
    // An index outside the list is ignored, so a preview with an empty or short weapon list shows
    // nothing, even though Start draws from kWeaponCount.
    if (index >= 0 && index < static_cast<int>(list.size()))
        if (GameObject* g = list[static_cast<size_t>(index)].get()) g->SetActive(true);
}

void WeaponSkinSelection::Start() {
    if (GameObject* m = GameObject::Find(BattleGameManager::kObjectName)) SkinChoose = m->GetComponent<BattleGameManager>();
    BattleGameManager* m = SkinChoose.get();
    const bool left = gameObject()->name == "Player Gauche";
    // An object with neither preview name is left untouched.
    if (!left && gameObject()->name != "PlayerEnemy") return;
    if (SpriteRenderer* body = stickMan.get())
        body->color = left ? BattleGameManager::colrofPlayer : BattleGameManager::colrofEnemy;
    if (left) {
        // A forced left weapon has no preview of its own: the preview shows none rather than a
        // made-up one.
        if (!m || m->weaponB == 0) Show(weapons, shownWeapon = Random::RangeInt(0, kWeaponCount));
        return;
    }
    // A shownWeapon set beforehand survives only when a right weapon is forced; otherwise a new
    // one is drawn.
    if (!m || m->weaponR == 0 || shownWeapon < 0) shownWeapon = Random::RangeInt(0, kWeaponCount);
    Show(weapons, shownWeapon);
    if (!skins.empty()) Show(skins, Random::RangeInt(0, static_cast<int>(skins.size())));
}

}  // namespace sk::duel
