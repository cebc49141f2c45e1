// The campaign simulator, a balancing tool: plays story battles one after another from the
// profile, each fought by the autoplay mind, and between them spends as a player would (the
// policy of menu/economy/spending_policy.h). One JSON line per battle on standard output, then
// a summary of the win rate by bands of five story levels.
#pragma once
#include <cstdint>

#include "app/options.h"

namespace sk::app {

// Plays options.campaign battles; returns the process exit code.
int RunCampaign(const Options& options, uint64_t seed);

}  // namespace sk::app
