// The duel balance report, a balancing tool: for every pair of duel weapons in the game, the
// computer plays the other computer for N rounds (half of them with the sides swapped), one
// JSON line per pair; then a league table of every weapon's win rate, median round length and
// how its rounds ended, and the same for every map played. The ladder plays computer levels
// against each other instead: L+2 against L, and 9 against 0, with random weapons and maps.
#pragma once
#include <cstdint>
#include <utility>

#include "app/options.h"

namespace sk::app {

// The rounds of a pair with the first weapon on the left, then on the right: (n + 1) / 2 and
// n / 2, for any n up to the int limit.
std::pair<int, int> LeagueHalves(int rounds);

// Plays options.duelLeague rounds for every pair; returns the process exit code.
int RunDuelLeague(const Options& options, uint64_t seed);
// Plays options.duelLadder rounds for every pairing of levels; returns the process exit code.
int RunDuelLadder(const Options& options, uint64_t seed);

}  // namespace sk::app
