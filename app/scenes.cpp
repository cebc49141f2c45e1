#include "app/scenes.h"

#include "app/sandbox_scene.h"
#include "arena/content/battle_scenes.h"
#include "menu/main/content/main_menu_scene.h"
#include "platform/scene/scene_registry.h"
#include "shell/events_check.h"

namespace sk::app {

void RegisterScenes() {
    SceneRegistry::Register(kSandboxScene, -1, BuildSandbox);
    SceneRegistry::Register(shell::kEventsCheckScene, -1, shell::BuildEventsCheck);
    arena::RegisterBattleScenes();
    menu::RegisterMainMenu();
}

std::string DefaultScene() { return "MainMenu"; }

}  // namespace sk::app
