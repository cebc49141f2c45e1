// The battle's in-world screens, drawn by code and carried by the main camera: the victory and
// defeat screens (templates "victoryMainPrefab" and "defeatMainPrefab"), the pause menu, the
// revive offer behind "reviveHero", the story level's caption and the survival kill counter.
#pragma once
#include <string>

#include "platform/core/math.h"

namespace sk {
class GameObject;
class Transform;
}  // namespace sk

namespace sk::arena {

constexpr const char* kVictoryScreen = "victoryMainPrefab";
constexpr const char* kDefeatScreen = "defeatMainPrefab";

// Registers both end-screen templates (idempotent).
void RegisterBattleScreens();

// A world button: an object tagged "Button" with a collider on the buttons' layer, a face,
// a label and an optional icon drawn by `icon` (one of the names ButtonIcon knows).
GameObject* WorldButton(const std::string& name, Transform* parent, Vec2 position, Vec2 size,
                        const std::string& label, const std::string& icon, int colorIndex);

// "pauseMenu", waiting far above the arena until PauseStart brings it onto the camera.
GameObject* PlacePauseMenu();
// "reviveHero": answers "DoScript" with the revive offer ("b_receiveRevive", "b_notNeedRevive").
GameObject* PlaceReviveOffer();
// The story caption "LEVEL n" (levelTextNum) that slides across the view at the start.
GameObject* PlaceLevelCaption();
// "t_death": the survival kill counter on the camera.
GameObject* PlaceKillCounter();
// A bobbing "grab it" hint over the hero's weapon until the hero holds a weapon.
GameObject* PlacePickupHint(Vec2 position);

}  // namespace sk::arena
