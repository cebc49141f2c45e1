// The duel's controls, told on a card: one card for a one-player duel (a single human steering
// with the touch stick, W A S D, the arrow keys or a pad) and one for two players sharing the
// device. A profile sees each card by itself at its first duel of that kind; the pause card
// shows it again at any time.
#pragma once
#include <string>
#include <vector>

namespace sk {
class Transform;
}

namespace sk::duel {

class BattleGameManager;

enum class ControlsMode { OnePlayer, TwoPlayers };

// The card the running duel calls for: two players in a two-player duel or survival.
ControlsMode ModeOf(const BattleGameManager* manager);
const char* ControlsTitle(ControlsMode mode);
std::vector<std::string> ControlsLines(ControlsMode mode);

// Whether this profile has seen the card of `mode` (profile key "duelControls", one bit a mode).
bool ControlsSeen(ControlsMode mode);
void MarkControlsSeen(ControlsMode mode);

}  // namespace sk::duel
