/*
 * Each operation is a thin layer over the stored-item calls, adding an equip rule, a check or a
 * lookup where needed and handing their result back unchanged.
 */
#include "profile/weapon_inventory.h"

#include <string>

#include "platform/core/log.h"
#include "profile/player_profile.h"
#include "profile/warn_once.h"

namespace sk::inventory {
namespace {
IssuedItem IssueTemplate(int32_t templateNumber, EquipRule rule) {
    // Template 0 is accepted; a negative number returns an empty IssuedItem before IssueStoredItem
    // is reached.
    if (templateNumber < 0) {
        log::Error("inventory: no weapon template ", templateNumber, "; nothing was issued");
        return {};
    }
    return IssueStoredItem(TemplateItemCode(templateNumber), rule);
}
}  // namespace

IssuedItem CreateWeaponItem(std::string_view code) {
    std::string problem;
    // Only the problem text is wanted here: the parsed code is dropped and the original text is
    // what gets stored.
    ParseItemCode(code, INT32_MAX, &problem);  // the catalogue's size is scene data; readers check it
    if (!problem.empty()) log::Warn("inventory: new item code ", QuoteForLog(code), " is damaged (", problem, ")");
    return IssueStoredItem(code, EquipRule::Never);
}

IssuedItem AddWeaponItem(int32_t templateNumber) { return IssueTemplate(templateNumber, EquipRule::WhenNoneEquipped); }

IssuedItem AddWeaponItemHere(int32_t templateNumber) { return IssueTemplate(templateNumber, EquipRule::Never); }

bool DeleteWeaponItem(std::string_view itemNumber) { return RemoveStoredItem(itemNumber); }

bool EquipWeaponItem(std::string_view itemNumber) { return EquipStoredItem(itemNumber); }

// With "lastItem" at 7 this equips "7"; if item 7 is no longer listed, the result is false.
bool EquipNewestItem() { return EquipStoredItem(std::to_string(PlayerProfile::GetInt("lastItem"))); }

}  // namespace sk::inventory
