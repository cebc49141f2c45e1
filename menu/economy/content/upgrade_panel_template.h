// The template "upgradeWeaponPanel": the rune upgrade panel the menu's "b_upgrade" opens over
// the weapons page.
#pragma once

namespace sk::menu {

// Registers the template (once); copies carry `weaponUpgradePanel`.
void RegisterUpgradePanelTemplate();

}  // namespace sk::menu
