// The inventory operations of the main menu (and of the chests and the battle's equip button),
// written once over the stored keys. The Menu component's methods of the same names call these
// and add their scene steps:
//   AddWeaponItem:    before it, move "redMarkerItems" to local (2.71, 2.16, 0); after it, set the
//                     `weapon` mirror when `equipped`, then UpdateItemsView.
//   CreateWeaponItem: after it, UpdateItemsView.
//   DeleteWeaponItem: before it, send "SetSelected" "" to "itemsCharacteristics" and move
//                     `pickItem` up by 9999; after it, destroy the cell named by the item and move
//                     "b_equip" to (-10000, -3, 0); the caller then runs UpdateItemsView.
//   EquipWeaponItem:  after it, reload `weapon`, UpdateItemsView, move "b_equip" out of view.
// The menu's `items` and `lastItem` mirrors are reloaded from the profile after each call.
#pragma once
#include <cstdint>
#include <string_view>

#include "profile/item_store.h"

namespace sk::inventory {

// Issues a new item holding `code` as given (crafting, shop); a damaged code is stored anyway
// and logged, readers repair it. Nothing is equipped.
IssuedItem CreateWeaponItem(std::string_view code);

// Issues a fresh item of template `templateNumber`; equips it when "weapon" is "".
IssuedItem AddWeaponItem(int32_t templateNumber);

// The chest payout: issues a fresh item of template `templateNumber` without equipping it and
// without touching any view.
IssuedItem AddWeaponItemHere(int32_t templateNumber);

// Removes item `itemNumber` from "items" (its keys stay; the number is never issued again).
// False when it is not listed or is the equipped one.
bool DeleteWeaponItem(std::string_view itemNumber);

// Stores "weapon" = `itemNumber`; false when that is not a listed item.
bool EquipWeaponItem(std::string_view itemNumber);

// The battle's equip button: equips the newest item, the one "lastItem" names.
bool EquipNewestItem();

}  // namespace sk::inventory
