/*
 * Picks the controls card that fits the running duel, builds its text and remembers in the player
 * profile which cards were shown. Both cards share one integer there, a bit each, so marking one
 * must preserve the other.
 */
#include "duel/controls_card.h"

#include "duel/battle_game_manager.h"
#include "profile/player_profile.h"

namespace sk::duel {
namespace {

constexpr const char* kSeenKey = "duelControls";

// The values must stay distinct powers of two: 1 and 2 combine to 3 once both cards are seen.
int Bit(ControlsMode mode) { return mode == ControlsMode::OnePlayer ? 1 : 2; }

}  // namespace

ControlsMode ModeOf(const BattleGameManager* m) {
    if (!m) return ControlsMode::OnePlayer;
    // Survival decides which flag counts: during a survival run OnePlayer is ignored, and outside
    // one TwoPlayerSurvival is.
    const bool two = m->Survival ? m->TwoPlayerSurvival : !m->OnePlayer;
    return two ? ControlsMode::TwoPlayers : ControlsMode::OnePlayer;
}

const char* ControlsTitle(ControlsMode mode) {
    return mode == ControlsMode::OnePlayer ? "CONTROLS: ONE PLAYER" : "CONTROLS: TWO PLAYERS";
}

// Lines come in reading order, seven for one player and eight for two, whose movement controls
// take a line per fighter.
std::vector<std::string> ControlsLines(ControlsMode mode) {
    std::vector<std::string> lines;
    if (mode == ControlsMode::OnePlayer) {
        lines.push_back("MOVE AND AIM: drag on the screen, W A S D or the arrow keys, or a pad's stick.");
    } else {
        lines.push_back("BLUE (P1): drag on the left half, W A S D, or pad 1.");
        lines.push_back("RED (P2): drag on the right half, the arrow keys, or pad 2.");
    }
    lines.push_back("Your weapon arm follows the stick; your legs walk the way you push.");
    lines.push_back("JUMP: hold up on the ground.  SHIELD: hold down on the ground.");
    lines.push_back("ULTIMATE: when your weapon glows, let go of the stick to fire it.");
    lines.push_back(mode == ControlsMode::OnePlayer
                        ? "Hold Left Shift (or pad LB) to stop without firing."
                        : "Hold your Shift (left for P1, right for P2) or pad LB to stop without firing.");
    lines.push_back("WIN: throw the other fighter off the map, or empty its health bar.");
    lines.push_back("PAUSE: Esc, P, a pad's Start, or the II button.");
    return lines;
}

bool ControlsSeen(ControlsMode mode) { return (PlayerProfile::GetInt(kSeenKey) & Bit(mode)) != 0; }

void MarkControlsSeen(ControlsMode mode) {
    const int seen = PlayerProfile::GetInt(kSeenKey);
    // A stored 1 becomes 3 when the two-player card is marked; a bit already set causes no write.
    if (!(seen & Bit(mode))) PlayerProfile::SetInt(kSeenKey, seen | Bit(mode));
}

}  // namespace sk::duel
