// Autoplay, the test and demo aid: the hero fights by the same bot mind as its opponents, and
// the outcome of the running battle can be read at any frame.
#pragma once

namespace sk {
class GameObject;
}

namespace sk::arena {

enum class BattleResult { None, Victory, Defeat };

struct BattleOutcome {
    BattleResult result = BattleResult::None;
    double seconds = 0;   // game seconds from the battle scene's start to its end (or to now)
    bool ended() const { return result != BattleResult::None; }
};

constexpr int kAutoplayDifficulty = 9;  // the hero's bot level: fights hard, rests a little

// Switches autoplay for the battles built from now on (a process-wide setting).
void SetAutoplay(bool on, int difficulty = kAutoplayDifficulty);
bool AutoplayOn();

// The running battle's outcome: victory or defeat once MainConfig has ended it, else none.
BattleOutcome CurrentOutcome();
// "victory", "defeat" or "none".
const char* ResultName(BattleResult r);

// Called by every battle scene once its hero and "_MainConfig" exist: starts the battle's clock
// and, with autoplay on, hands the hero to a bot mind that also declines the revive offer.
void PrepareBattle(GameObject* heroRoot, GameObject* mainConfigObject);

}  // namespace sk::arena
