// Stand-alone scenes that show one economy page each under a plain camera, for screenshots and
// scene tests while the page is worked on: "Preview.Craft", "Preview.Character",
// "Preview.Skins", "Preview.Shop" and "Preview.Upgrade" (the upgrade panel over item 1).
#pragma once

namespace sk::menu {

void RegisterEconomyPreviews();

}  // namespace sk::menu
