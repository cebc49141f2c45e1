/*
 * Fills the scene registry, so RegisterScenes has to run before a scene is loaded by name. Three
 * scenes are entered directly and the other areas add their own; DefaultScene merely returns a
 * name and loads nothing.
 */
#include "app/scenes.h"

#include "app/sandbox_scene.h"
#include "arena/content/battle_scenes.h"
#include "duel/duel_scenes.h"
#include "menu/economy/content/economy_preview.h"
#include "menu/content/rewards_check.h"
#include "menu/main/content/main_menu_scene.h"
#include "platform/scene/scene_registry.h"
#include "shell/events_check.h"
#include "shell/first_scene.h"
#include "shell/translate_languages.h"

namespace sk::app {

void RegisterScenes() {
    // These three share the build number -1, so only their names tell them apart.
    SceneRegistry::Register(kSandboxScene, -1, BuildSandbox);
    SceneRegistry::Register(shell::kEventsCheckScene, -1, shell::BuildEventsCheck);
    SceneRegistry::Register(menu::kRewardsCheckScene, -1, menu::BuildRewardsCheck);
    arena::RegisterBattleScenes();
    duel::RegisterDuelScenes();
    menu::RegisterEconomyPreviews();
    menu::RegisterMainMenu();
    shell::RegisterFirstScene();
}

std::string DefaultScene() { return shell::kFirstScene; }

}  // namespace sk::app
