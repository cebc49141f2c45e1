// The campaign simulator, a balancing tool: from the profile, opens the main menu, spends as a
// player would (the policy of menu/economy/spending_policy.h), presses PLAY and lets the autoplay
// mind fight the story level, again and again. One JSON line per battle on standard output (the
// spending is the one made before that battle), then a summary of the win rate by bands of five
// story levels.
#pragma once
#include <cstdint>

#include "app/options.h"

namespace sk::app {

// Plays options.campaign battles; returns the process exit code.
int RunCampaign(const Options& options, uint64_t seed);

}  // namespace sk::app
