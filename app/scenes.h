// Every scene the game can load, registered by name and build number.
#pragma once
#include <string>

namespace sk::app {

void RegisterScenes();
// The scene a plain start opens: the main menu.
std::string DefaultScene();

}  // namespace sk::app
