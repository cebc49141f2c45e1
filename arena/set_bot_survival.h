// Tunes a survival opponent once, on creation, from the kills of this run (deathNum): each new
// opponent is harder than the last. The bot starts fighting at once, or, during the
// opening countdown, together with the player.
#pragma once
#include "arena/bot_tuning.h"
#include "platform/scene/component.h"

namespace sk::arena {

class SetBotSurvival final : public Component {
public:
    int winCoef = 0;                   // k = kills so far
    bool noweapon = false;             // no weapon is spawned

    // The table row of k kills (0..10; more read as 10 with the weapon floor min(k, 17)).
    static bot_tuning::Row RowOf(int k);

private:
    void Awake() override;
    void Update() override;       // the start, once the countdown has let the player go
    bool started_ = false;
};

}  // namespace sk::arena
