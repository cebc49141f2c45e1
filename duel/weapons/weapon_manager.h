// The per-round weapon choice: every built weapon (the catalogue's live slots) sits on both
// fighters as inactive objects; on each arena load one weapon per side is switched on (the duel
// manager's forced code, or a random one), and the objects of every other weapon, with the projectile pools only those
// weapons use, are destroyed. Only weapons that exist in the game are drawn at random; a forced
// code of a weapon not in the game falls back to a random one (and says so in the log), and a
// code outside 1..31 leaves that fighter unarmed. Each fighter also puts on the accessory whose
// number the duel manager names; the accessories and other `Effacable` objects left inactive go.
// In a practice duel both sides hold the practice weapon instead and no slot weapon is drawn.
#pragma once
#include <array>

#include "duel/weapons/catalogue.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class BattleGameManager;

class WeaponManager final : public Component {
public:
    static constexpr const char* kObjectName = "WeaponManager";
    static constexpr int kCodes = catalogue::kCodes;
    static constexpr int kNone = 31;               // a random index meaning "none"

    Ref<BattleGameManager> SkinChoose;
    int Choose1 = kNone, Choose2 = kNone;          // random index (code - 1) of the left / right side

    // What each slot's builder filed: its objects and its pools on each side.
    using Slot = WeaponObjects;
    std::array<Slot, kCodes + 1> slots;            // by code; slot 0 unused
    Slot practice;                                 // the practice duel's weapon, when one is played

    // The code each side holds this round (0 when unarmed), known once the choice is made.
    int Held(bool right) const { return held_[right]; }
    void Choose();                                 // the choice; run on start

private:
    void Start() override { Choose(); }
    int PickFor(int forced, int& choose, const char* side) const;
    static void WearAccessories(int accessoryB, int accessoryR);  // inactive ones too
    static void ClearUnused();    // destroys every inactive Effacable object
    std::array<int, 2> held_{0, 0};
    bool chosen_ = false;
};

}  // namespace sk::duel
