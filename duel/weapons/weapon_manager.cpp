/*
 * Settles what both fighters carry for one arena load. Choose reads the duel manager's settings,
 * gets a code for each side from PickFor, switches on the objects filed under that code and
 * destroys those of the other slots. Accessories go on between the choice and the final sweep,
 * because ClearUnused destroys the Effacable objects that are still inactive by then.
 */
#include "duel/weapons/weapon_manager.h"

#include "duel/battle_game_manager.h"
#include "duel/effacable.h"
#include "duel/menu/accessory_marker.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

// Sets `choose` to a random index for a random side and returns the code the side holds.
int WeaponManager::PickFor(int forced, int& choose, const char* side) const {
    if (forced >= 1 && forced <= kCodes && !catalogue::IsLive(forced)) {
        log::Info("duel: the ", side, " weapon code ", forced, " is not in the game yet; drawing one at random");
        forced = 0;
    }
    // A forced code outside 1..31 becomes 0, which matches no slot in Choose, and `choose` keeps
    // its kNone.
    if (forced != 0) return forced >= 1 && forced <= kCodes ? forced : 0;
    const std::vector<int>& live = catalogue::LiveCodes();
    const int code = live[Random::RangeInt(0, static_cast<int>(live.size()))];
    // Codes run 1..31, so the index runs 0..30 and a drawn side cannot be mistaken for kNone,
    // which is 31.
    choose = code - 1;
    return code;
}

void WeaponManager::Choose() {
    // A second run would draw again after the losing weapons are gone, so the first choice stands.
    if (chosen_) return;
    chosen_ = true;
    Choose1 = Choose2 = kNone;
    if (!SkinChoose) SkinChoose = BattleGameManager::instance;
    BattleGameManager* m = SkinChoose.get();
    const int weaponB = m ? m->weaponB : 0, weaponR = m ? m->weaponR : 0;
    const bool practising = m && m->practice > 0;
    held_[0] = practising ? 0 : PickFor(weaponB, Choose1, "left");
    held_[1] = practising ? 0 : PickFor(weaponR, Choose2, "right");
    for (int side : {0, 1})
        for (const Ref<GameObject>& g : practice.objects[side])
            if (GameObject* o = g.get()) o->SetActive(true);
    // Both indexes are set only when both sides were drawn at random, so a forced weapon or a
    // practice duel is not mirrored.
    if (Choose1 != kNone && Choose2 != kNone && m && m->RandomSameWeapon) {
        Choose2 = Choose1;
        held_[1] = held_[0];
    }
    WearAccessories(m ? m->AccesorieB : 0, m ? m->AccesorieR : 0);
    for (int code = 1; code <= kCodes; ++code)
        for (int side : {0, 1}) {
            const bool on = held_[side] == code;
            for (const Ref<GameObject>& g : slots[code].objects[side])
                if (GameObject* o = g.get()) {
                    if (on) o->SetActive(true);
                    else Object::Destroy(o);
                }
            // The held weapon keeps its projectile pools.
            if (on) continue;
            for (const Ref<GameObject>& g : slots[code].pools[side])
                if (GameObject* o = g.get()) Object::Destroy(o);
        }
    ClearUnused();
}

void WeaponManager::WearAccessories(int accessoryB, int accessoryR) {
    std::vector<GameObject*> worn;  // switched on after the scan: enabling may add objects
    for (const auto& o : Engine::Current().objects()) {
        if (!o || o->destroyPending()) continue;
        const SkinBleu* blue = o->GetComponent<SkinBleu>();
        const SkinRouge* red = o->GetComponent<SkinRouge>();
        if ((blue && blue->num == accessoryB) || (red && red->num == accessoryR)) worn.push_back(o.get());
    }
    for (GameObject* o : worn) o->SetActive(true);
}

void WeaponManager::ClearUnused() {
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending() && !o->activeSelf() && o->GetComponent<Effacable>()) Object::Destroy(o.get());
}

}  // namespace sk::duel
