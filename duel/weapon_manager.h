// The per-round weapon choice: every built weapon sits on both fighters as inactive objects;
// on each arena load one weapon per side is switched on (the duel manager's forced code, or a
// random one), and the objects of every other weapon, with the projectile pools only those
// weapons use, are destroyed. Only weapons that exist in the game are drawn at random; a forced
// code of a weapon not in the game falls back to a random one (and says so in the log), and a
// code outside 1..31 leaves that fighter unarmed. Each fighter also puts on the accessory whose
// number the duel manager names; the accessories and other `Effacable` objects left inactive go.
#pragma once
#include <array>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class BattleGameManager;

class WeaponManager final : public Component {
public:
    static constexpr const char* kObjectName = "WeaponManager";
    static constexpr int kCodes = 31;              // weapon codes 1..31
    static constexpr int kNone = 31;               // a random index meaning "none"
    static constexpr int kSword = 1, kGun = 4, kArc = 7, kBomb = 15, kPortalGun = 16, kSniper = 21, kBazouka = 26;

    // The weapon codes built so far, in code order; the names the balance report uses.
    static const std::vector<int>& LiveCodes();
    static bool IsLive(int code);
    static const char* WeaponName(int code);       // "Sword", "Gun", …; "none" for others

    Ref<BattleGameManager> SkinChoose;
    int Choose1 = kNone, Choose2 = kNone;          // random index (code - 1) of the left / right side

    // What one weapon code puts on each side (0: left, 1: right): the weapon's own objects and
    // the projectile pools that only it uses.
    struct Slot {
        std::array<std::vector<Ref<GameObject>>, 2> objects, pools;
    };
    std::array<Slot, kCodes + 1> slots;            // by code; slot 0 unused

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
