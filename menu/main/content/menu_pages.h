// The pages of the main menu's board, one builder each. Every builder fills an empty page
// object that the scene has already placed at its board position and named after it, and
// returns nothing: later pages (crafting, runes, skills, shop offers, skins, the spin wheel,
// daily rewards) replace the builders that only put up a "coming soon" card.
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
// "100.Character", "200.Craft" and "300.Skins" come from the economy pages (menu/economy/content).
void BuildCharacterPage(Transform* page);                  // "100.Character"
void BuildCraftPage(Transform* page);                      // "200.Craft"
void BuildSkinsPage(Transform* page);                      // "300.Skins"
void BuildShopScreen(Transform* page, Menu& menu);        // "-100.Shop": inner tabs and "ShopMenu"
void BuildShopPage(Transform* page, int index);            // the four pages of "ShopMenu"
void BuildInfoPage(Transform* page);                       // "300.Info"
void BuildSpinPage(Transform* page);                       // "400.Ruletka"
void BuildAchievementsPage(Transform* page);               // "500.Achievements"

// A card saying what a page will hold, for pages that are not in the game yet.
void PlaceComingSoon(Transform* page, const char* title, const char* line, const char* iconName, float y = 0);

}  // namespace sk::menu
