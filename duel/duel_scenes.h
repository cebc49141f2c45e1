// The duel's scenes: the menu "Menu" and the arena, build number 51, named "DuelArena".
#pragma once

namespace sk::duel {

constexpr const char* kMenuScene = "Menu";
constexpr const char* kArenaScene = "DuelArena";
constexpr int kArenaBuildIndex = 51;
constexpr int kMenuBuildIndex = -1;   // loaded by name

// Registers both scenes and the map templates.
void RegisterDuelScenes();

}  // namespace sk::duel
