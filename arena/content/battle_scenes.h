// Every arena battle scene, registered by name and build number: "TrainingRoom", story levels
// "1" to "24", "1Survival" to "5Survival", and "1multiplayer1v1" ... "5multiplayer5nw".
#pragma once
#include <string>
#include <vector>

namespace sk::arena {

// Registers the battle scenes (and the templates they spawn) with the SceneRegistry.
void RegisterBattleScenes();

// The names registered by RegisterBattleScenes, in build-number order.
std::vector<std::string> BattleSceneNames();

// The scene a plain start opens: the story level the profile names (from 1 up, beyond 17 one
// of "18".."22").
std::string StartBattleScene();

}  // namespace sk::arena
