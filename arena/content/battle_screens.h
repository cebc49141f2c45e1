// The battle's in-world screens, drawn by code and carried by the main camera: the victory and
// defeat screens (templates "victoryMainPrefab" and "defeatMainPrefab"), the pause menu, the
// revive offer behind "reviveHero", the story level's caption and the survival kill counter.
#pragma once
#include <string>

#include "arena/content/currency_icons.h"
#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class GameObject;
class TextMesh;
class Transform;
}  // namespace sk

namespace sk::arena {

class GetResources;

constexpr const char* kVictoryScreen = "victoryMainPrefab";
constexpr const char* kDefeatScreen = "defeatMainPrefab";

// The profile keys of the fourteen currencies, in the payout's order.
constexpr int kCurrencyCount = 14;
extern const char* const kCurrencies[kCurrencyCount];

// Registers both end-screen templates (idempotent).
void RegisterBattleScreens();
// Keeps one copy of each end screen's memory ready in the scene, so that the battle's last frame
// builds its screen without taking anything from the heap.
void KeepEndScreensReady();

// A world button: an object tagged "Button" with a collider on the buttons' layer, a face,
// a label and an optional icon drawn by `icon` (one of the names ButtonIcon knows). It draws
// above the screen it sits on, or from `baseOrder` up when that is given.
GameObject* WorldButton(const std::string& name, Transform* parent, Vec2 position, Vec2 size,
                        const std::string& label, const std::string& icon, int colorIndex, int baseOrder = 0);

// Drawing helpers of the screens; `order` is the sorting order of the lowest part.
// An icon by name ("home", "next", "retry", "video", "play", "heart"), `s` units high.
void ButtonIcon(const std::string& icon, Transform* parent, Vec2 at, float s, int order);
// The icon of a currency by its profile key (the one the menu's pages draw too).
using art::CurrencyIcon;
// A darkening sheet over the whole view.
GameObject* Dim(Transform* parent, Vec2 at, float alpha, int order);
// A card: drop shadow, body and a brighter band on top.
void Card(Transform* parent, Vec2 at, Vec2 size, Color body, int order);
// Text with a dark drop shadow under it; `em` is its height in units.
TextMesh* Title(const std::string& name, Transform* parent, Vec2 at, const std::string& text, float em, Color color,
                int order);
// Makes `text` the display object of currency `key` in `reward`.
void WireAmount(GetResources& reward, const std::string& key, GameObject* text);

// "pauseMenu", waiting far above the arena until PauseStart brings it onto the camera.
GameObject* PlacePauseMenu();
// "reviveHero": answers "DoScript" with the revive offer ("b_receiveRevive", "b_notNeedRevive").
GameObject* PlaceReviveOffer();
// The story caption "LEVEL n" (levelTextNum) that slides across the view at the start.
GameObject* PlaceLevelCaption();
// "t_onlineUnlocked": the notice that multiplayer is open, waiting out of view on the camera
// until the victory that reaches story level 11 gives it its component.
GameObject* PlaceOnlineUnlockNotice();
// "t_death": the survival kill counter on the camera.
GameObject* PlaceKillCounter();
// A bobbing "grab it" hint over the hero's weapon until the hero holds a weapon.
GameObject* PlacePickupHint(Vec2 position);

}  // namespace sk::arena
