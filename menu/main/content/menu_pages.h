// The pages of the main menu's board, one builder each. Every builder here fills an empty page
// object that the scene has already placed at its board position and named after it. The pages
// of the economy (skills, crafting, skins, weapon offers) and of the rewards (spin wheel, offers
// of the day, chests) have builders of their own (menu/economy/content, menu/content); the
// screens below place them on their inner boards.
#pragma once

namespace sk {
class GameObject;
class Transform;
}  // namespace sk

namespace sk::menu {

class Menu;

// Where pages lie: a page built by these functions is centred on its page object, and its
// content stays within x -10..10 and y -4.4..3.6 (y up to 4.7 for pages without inner tabs);
// the header and the tab bar take the rest of the view.
constexpr float kContentTop = 4.7f;
constexpr float kContentBottom = -4.4f;
constexpr float kInnerTabY = 4.2f;

void BuildStoryPage(Transform* page, Menu& menu);         // "0.Story": mode cards and PLAY
void BuildMultiplayerPage(Transform* page);                // "100.Multiplayer": variants and FIGHT
void BuildItemsScreen(Transform* page, Menu& menu);       // "200.Items": inner tabs and "ItemMenus"
void BuildWeaponsPage(Transform* page, Menu& menu);       // "0.weapon" inside "ItemMenus"
void BuildShopScreen(Transform* page, Menu& menu);        // "-100.Shop": inner tabs and "ShopMenu"
void BuildEarningPage(Transform* page);                    // "300.Other": where gold and gems come from
void BuildInfoPage(Transform* page);                       // "300.Info"
void BuildSettingsPanel(Transform* page);                  // "SettingsPanel" on the information page
void BuildAchievementsPage(Transform* page);               // "500.Achievements"

}  // namespace sk::menu
