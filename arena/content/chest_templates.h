// The chest templates, drawn by code: "ChestOpen" (the menu's chests: offers and calendar),
// "ChestOpenInGame" (the battle's weapon chest, with "b_equip" and "b_destroyParent") and
// "ChestOpenScrollInGame" (the battle's scroll chest, with "b_receiveScroll" for a video and
// "b_destroyParent2"). Each copy centres on the point it is put at and fits the main camera's view.
#pragma once
#include "platform/core/math.h"

namespace sk {
class GameObject;
class Transform;
}  // namespace sk

namespace sk::arena {

constexpr const char* kMenuChest = "ChestOpen";
constexpr const char* kBattleWeaponChest = "ChestOpenInGame";
constexpr const char* kBattleScrollChest = "ChestOpenScrollInGame";

// Registers the three templates (idempotent).
void RegisterChestTemplates();

// A payout display under `parent`: an object carrying a GetResources whose fourteen currency
// cells show, in rows centred on it, only the amounts that were paid. `order` is its lowest
// sorting order.
GameObject* PayoutDisplay(const char* name, Transform* parent, float cellSize, int order);

// Scales `root` down (never up) so that a screen laid out `laidOutFor` units fits the main
// camera's view.
void FitToView(GameObject* root, Vec2 laidOutFor);

// A pop-up's dim sheet "popupBack" over the whole view, under `parent` (the pop-up): while the
// pop-up is open only its own buttons can be pressed (modal_sheet.h).
GameObject* ModalDim(Transform* parent, float alpha, int order);

// A small closed chest in the colours of `chestType`, `size` units wide, for offers and lists.
void ChestIcon(Transform* parent, Vec2 at, float size, int chestType, int order);

}  // namespace sk::arena
