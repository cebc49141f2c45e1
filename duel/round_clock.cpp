#include "duel/round_clock.h"

#include "duel/battle_game_manager.h"
#include "duel/endgame.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

float RoundClock::Seconds() {
    GameObject* g = GameObject::Find(kObjectName);
    RoundClock* clock = g ? g->GetComponent<RoundClock>() : nullptr;
    return clock ? clock->elapsed : 0;
}

void RoundClock::FixedUpdate() {
    if (!zone_)
        for (const auto& o : Engine::Current().objects())
            if (o && !o->destroyPending() && (zone_ = o->GetComponent<endgame>())) break;
    endgame* zone = zone_.get();
    if (zone && zone->STOP) return;  // the round is over: the clock stops with it
    BattleGameManager* m = BattleGameManager::instance.get();
    if (m && m->Survival) {
        // A survival run has no time limit; its clock stops when the run ends.
        if (m->survivalSeconds < 0) elapsed += Time::fixedDelta();
        return;
    }
    elapsed += Time::fixedDelta();
    if (zone && elapsed >= limitSeconds) zone->EndRound(0, nullptr);
}

}  // namespace sk::duel
