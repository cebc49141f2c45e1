// The scene "MainMenu" (build number 1).
#pragma once

namespace sk::menu {

// Registers "MainMenu" and the templates it spawns with the SceneRegistry.
void RegisterMainMenu();

}  // namespace sk::menu
