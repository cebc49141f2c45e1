// The start scene "firstScene" (build number 0): the privacy-policy gate on a first start, then
// the splash, which hands over to the main menu. It also starts the menu music "s_MainMusic",
// which lives on for the whole run.
#pragma once

namespace sk::shell {

inline constexpr int kFirstSceneBuildIndex = 0;

// Registers "firstScene" with the SceneRegistry.
void RegisterFirstScene();

}  // namespace sk::shell
