/*
 * Registers the map and survival templates first, then the menu and arena scenes, each with its
 * name, build number and the function that builds it.
 */
#include "duel/duel_scenes.h"

#include "duel/duel_arena_scene.h"
#include "duel/maps/map_pieces.h"
#include "duel/menu/duel_menu_scene.h"
#include "duel/survival/survival_map.h"
#include "platform/scene/scene_registry.h"

namespace sk::duel {

void RegisterDuelScenes() {
    maps::RegisterMapTemplates();
    RegisterSurvivalTemplates();
    SceneRegistry::Register(kMenuScene, kMenuBuildIndex, BuildDuelMenu);
    SceneRegistry::Register(kArenaScene, kArenaBuildIndex, BuildDuelArena);
}

}  // namespace sk::duel
