/*
 * Keeps the run's launch settings in one process-wide value and reads results back from the
 * current BattleGameManager. The queries look the manager up on each call and store nothing, so
 * they can be made before a duel exists, when the counts are zero.
 */
#include "duel/duel_launch.h"

#include "duel/barre.h"
#include "duel/battle_game_manager.h"
#include "duel/round_clock.h"
#include "platform/scene/engine.h"
#include "duel/match_result.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {
DuelLaunch gLaunch;
}

void SetDuelLaunch(const DuelLaunch& launch) { gLaunch = launch; }
const DuelLaunch& Launch() { return gLaunch; }

DuelTally CurrentTally() {
    DuelTally t;
    BattleGameManager* m = BattleGameManager::instance.get();
    // Without a manager the tally keeps its defaults; started tells this apart from a duel whose
    // first round is still running.
    if (!m) return t;
    t.started = true;
    t.rounds = static_cast<int>(m->roundSeconds.size());
    t.leftWins = m->GaucheVictory;
    t.rightWins = m->DroiteVictory;
    t.roundSeconds = m->roundSeconds;
    t.roundMaps = m->roundMaps;
    t.roundWinners = m->roundWinners;
    t.roundUltimates = m->roundUltimates;
    t.leftUltimates = m->ultimatesFired[0];
    t.rightUltimates = m->ultimatesFired[1];
    t.portalCarries = m->portalCarries;
    t.portalPasses = m->portalPasses;
    t.axeThrows = m->axeThrows;
    t.axeReturns = m->axeReturns;
    t.practice = m->practice;
    for (RoundEnd how : m->roundEnds) t.roundEnds.push_back(RoundEndName(how));
    if (m->Survival) {
        t.survival = true;
        // A negative survivalSeconds marks a run that has not ended, so the round clock supplies
        // the time instead.
        t.knockouts = m->knockouts;
        // A run cut short by the frame limit reports what it had reached.
        const bool ended = m->survivalSeconds >= 0;
        t.survivalSeconds = ended ? m->survivalSeconds : RoundClock::Seconds();
        t.survivalScore = m->survivalScore;
        // The running score is read from the bar with playerOne false that is still in survival
        // mode, passing over objects about to be destroyed.
        if (!ended)
            for (const auto& o : Engine::Current().objects())
                if (o && !o->destroyPending())
                    if (barre* b = o->GetComponent<barre>(); b && !b->SurvivalModeOff && !b->playerOne)
                        t.survivalScore = b->TimeRecord;
    }
    return t;
}

int RoundsPlayed() {
    BattleGameManager* m = BattleGameManager::instance.get();
    return m ? static_cast<int>(m->roundSeconds.size()) : 0;
}

bool MatchDecided() {
    if (!match::Decided(BattleGameManager::instance.get())) return false;  // the usual case, without a search
    // A decided match is not enough: its card must exist and be active.
    const MatchResult* result = MatchResult::Find();
    return result && result->card && result->card->activeSelf();
}

}  // namespace sk::duel
