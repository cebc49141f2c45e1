// The start scene "firstScene" (build number 0): the privacy-policy gate on a first start, then
// the splash, which hands over to the main menu; over the splash the consent form on a first
// start. It also starts the menu music "s_MainMusic", which lives on for the whole run, and
// moves the reminder notification to twelve hours after this start.
#pragma once

namespace sk::shell {

inline constexpr int kFirstSceneBuildIndex = 0;

// Registers "firstScene" with the SceneRegistry.
void RegisterFirstScene();

}  // namespace sk::shell
