// Tunes a multiplayer bot once, on creation, from the player's multiplayer record "winCoef":
// difficulty, weapon, skin, and from 10 up bonuses to the weapon and from 11 up to the bot.
#pragma once
#include "arena/bot_tuning.h"
#include "platform/scene/component.h"

namespace sk::arena {

class SetBotParams final : public Component {
public:
    static constexpr int kMaxWinCoef = 15;  // "winCoef" runs 0..15
    int winCoef = 0;                   // read from the profile on creation (a stored value outside 0..15 as the nearer end)
    bool mode5 = false;                // a five-fighter battle
    bool noweapon = false;             // no weapon is spawned

    // The table row of `winCoef` (0..15; values beyond read as the nearest).
    static bot_tuning::Row RowOf(int winCoef);
    // Runs the tuning now on this object's bot (Awake does it on creation).
    void Tune();

private:
    void Awake() override;
    bool tuned_ = false;
};

}  // namespace sk::arena
