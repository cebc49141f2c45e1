// "RewardsCheck": the menu's reward screens on their own, for looking at them before or beside
// the main menu: the spin wheel's page, and over it the day's daily reward and calendar (which
// come up once per day, so run it with --date to see them again).
#pragma once

namespace sk::menu {

inline constexpr const char* kRewardsCheckScene = "RewardsCheck";

// Registers nothing; the caller registers it: SceneRegistry::Register(kRewardsCheckScene, -1, BuildRewardsCheck).
void BuildRewardsCheck();

}  // namespace sk::menu
