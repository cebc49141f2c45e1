// The campaign simulator, a balancing tool: from the profile, opens the main menu, spends as a
// player would (the policy of menu/economy/spending_policy.h), presses PLAY and lets the autoplay
// mind fight the story level, again and again; a day passes every ten battles. One JSON line per
// battle on standard output (with the spending made in the menu after it), then a summary: by
// bands of ten story levels the win rate, the median battle length and the purchases, the battle
// after which each tier of crafted weapons was first owned, and the longest run of battles
// without a purchase.
#pragma once
#include <cstdint>

#include "app/options.h"

namespace sk::app {

// Plays options.campaign battles; returns the process exit code.
int RunCampaign(const Options& options, uint64_t seed);

}  // namespace sk::app
