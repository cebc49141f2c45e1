// The inventory screen: its inner tabs, the inner board "ItemMenus" and the weapons page with
// the inventory grid, the characteristics panel and its buttons.
#include <string>

#include "menu/economy/content/character_page.h"
#include "menu/economy/content/craft_page.h"
#include "menu/economy/content/skin_page.h"
#include "menu/economy/content/upgrade_panel_template.h"
#include "menu/economy/weapon_upgrade_panel.h"
#include "menu/main/content/menu_art.h"
#include "menu/main/content/menu_pages.h"
#include "menu/main/item_selected.h"
#include "menu/main/menu.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace sk::menu {
namespace {

using namespace look;

// The name the menu spawns cells by; BuildWeaponsPage registers BuildCell under it and hands the
// same string to menu.itemPrefab.
constexpr const char* kCellTemplate = "itemCell";
// Side of a cell in world units. The grid steps by 1.5, so neighbouring cells are 0.14 apart and
// their tap boxes do not overlap.
constexpr float kCell = 1.36f;

// One cell of the inventory grid: tapped by its tag "Item"; the menu adds the weapon's picture
// ("icon") and tints the "tile" by rarity.
GameObject* BuildCell() {
    GameObject* cell = GameObject::Create("itemCell");
    cell->tag = "Item";
    cell->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {kCell, kCell}, .isTrigger = true});
    // Order kButtonOrder + 1 puts the tile above both the empty slot drawn on the page and the
    // "pickItem" frame, which sits at kButtonOrder.
    Box("tile", &cell->transform(), {0, 0}, {kCell, kCell}, Color(1, 1, 1, 0.1f), kButtonOrder + 1, 0.18f);
    return cell;
}

// An inner tab: a light face with its label as first child, coloured by ItemMenu/ShopMenu.
GameObject* InnerTab(const std::string& name, Transform* parent, float x, const std::string& label) {
    // The icon name is empty, so the label is the button's first child; the recolouring in
    // BuildItemsScreen reaches it with GetChild(0).
    return Button(name, parent, {x, kInnerTabY}, {3.9f, 0.85f}, kTabFace, label, "", kButtonOrder,
                  Color::Bytes(77, 76, 76));
}

}  // namespace

// Inner tabs stay on the screen while "ItemMenus" slides its pages up into view.
void BuildItemsScreen(Transform* page, Menu& menu) {
    struct Tab {
        const char* name;
        const char* label;
    };
    const Tab tabs[] = {{"b_weapons", "WEAPONS"}, {"b_character", "SKILLS"}, {"b_craft", "CRAFT"}, {"b_skin", "SKINS"}};
    // The gold frame is one order below the tabs and larger than their 3.9 by 0.85 face, so only a
    // rim of it shows around the tab it stands behind. It starts at the first tab's position.
    GameObject* select = Box("itemButtonSelect", page, {-6.3f, kInnerTabY}, {4.2f, 1.1f}, kGold, kButtonOrder - 1, 0.4f);
    (void)select;
    // Four tabs spaced 4.2 apart from -6.3 land on -6.3, -2.1, 2.1 and 6.3, centred on the page.
    // They enter pressBtns in the same order as the board's pages below, so index 0 is the weapons
    // tab.
    float x = -6.3f;
    for (const Tab& t : tabs) {
        menu.pressBtns.push_back(InnerTab(t.name, page, x, t.label));
        x += 4.2f;
    }
    // The first tab is painted as the chosen one from the start, to match the weapons page, which
    // sits at y 0 and is the one in view.
    if (GameObject* first = menu.pressBtns.front().get())
        if (auto* label = first->transform().GetChild(0)->gameObject()->GetComponent<TextMesh>())
            label->color = Color::Bytes(143, 20, 3);
    GameObject* board = GameObject::Create("ItemMenus", page);
    Transform* b = &board->transform();
    // Makes an empty page at local y; the number in its name is that y negated, which is how far
    // up the board must move to show it. "200.Craft" lies at -200, so the board at +200 brings it
    // to the centre.
    auto sub = [&](const char* name, float y) {
        GameObject* g = GameObject::Create(name, b);
        g->transform().SetLocalPosition({0, y});
        return &g->transform();
    };
    BuildWeaponsPage(sub("0.weapon", 0), menu);
    BuildCharacterPage(sub("100.Character", -100));
    BuildCraftPage(sub("200.Craft", -200));
    BuildSkinsPage(sub("300.Skins", -300));
}

void BuildWeaponsPage(Transform* page, Menu& menu) {
    // The registry can already hold the template when the menu is built again, so it is registered
    // once only.
    if (!Prefabs::Has(kCellTemplate)) Prefabs::Register(kCellTemplate, BuildCell);
    menu.itemPrefab = kCellTemplate;
    RegisterUpgradePanelTemplate();
    menu.upgradeWeaponPanel = weaponUpgradePanel::kTemplate;

    // The grid: five cells a row, four rows, from the top-left cell's centre.
    const Vec2 grid{-9.0f, 2.75f};
    // The card is centred on the grid: the cell centres run from -9 to -3 across and from 2.75
    // down to -1.75, whose middle is (-6, 0.5). A change to the cell step or the counts has to
    // move the card too.
    Card("gridCard", page, {-6.0f, 0.5f}, {8.3f, 6.5f}, kCard, kPageOrder);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            Box("slot", page, grid + Vec2{1.5f * static_cast<float>(col), -1.5f * static_cast<float>(row)}, {kCell, kCell},
                Color(0, 0, 0, 0.25f), kPageOrder + 1, 0.18f);
    // The view's origin is the centre of the first slot, so a child at local (1.5, -1.5) falls on
    // the second slot of the second row.
    GameObject* view = GameObject::Create("itemsView", page);
    view->transform().SetLocalPosition(grid);
    GameObject::Create("empty", &view->transform());
    // Starts far above the view because nothing is picked yet. It is 0.2 larger than a cell, which
    // leaves a gold rim of 0.1 on each side.
    GameObject* pick = Box("pickItem", page, {0, 9999}, {kCell + 0.2f, kCell + 0.2f}, kGold, kButtonOrder, 0.22f);
    (void)pick;
    // The mark for the weapon in use, parked out of sight in the same way. Its badge is offset
    // from the object's origin, so putting the object on a cell's centre puts the badge in the top
    // right corner: 0.46 + 0.21 = 0.67, just inside the half cell of 0.68.
    GameObject* equipped = GameObject::Create("weapSelect", page);
    equipped->transform().SetLocalPosition({0, 9999});
    Box("badge", &equipped->transform(), {0.46f, 0.46f}, {0.42f, 0.42f}, kPlayGreen, kButtonOrder + 5, 0.5f);
    Caption("tick", &equipped->transform(), {0.46f, 0.44f}, "E", 0.3f, kInk, kButtonOrder + 6);

    // The characteristics panel and its legend share one spot; each hides by moving far away.
    GameObject* spot = GameObject::Create("panelSpot", page);
    spot->transform().SetLocalPosition({3.9f, 0.5f});
    Transform* s = &spot->transform();
    GameObject* legend = Card("helpLegend", s, {0, 0}, {11.2f, 6.5f}, kCard, kPageOrder);
    Icon("sword", &legend->transform(), {0, 0.9f}, 2.0f, kMutedInk, kPageOrder + 2);
    Caption("line", &legend->transform(), {0, -1.0f}, "Tap a weapon to see how strong it is", 0.42f, kMutedInk,
            kPageOrder + 2, false);
    // Ten orders above the legend, so the panel covers it whenever both are at the spot.
    GameObject* panel = Card("itemsCharacteristics", s, {0, 0}, {11.2f, 6.5f}, kCard, kPageOrder + 10);
    panel->AddComponent<itemSelected>();
    Transform* p = &panel->transform();
    Caption("t_weapName", p, {-1.0f, 2.55f}, "", 0.62f, kGold, kPageOrder + 12);
    Box("levelBadge", p, {4.2f, 2.55f}, {2.2f, 0.8f}, kCardLight, kPageOrder + 11, 0.5f);
    Caption("levelCaption", p, {3.8f, 2.55f}, "LV", 0.34f, kMutedInk, kPageOrder + 12);
    Caption("t_weaponLevel", p, {4.6f, 2.55f}, "", 0.4f, kInk, kPageOrder + 12);
    struct Stat {
        const char* label;
        const char* value;
    };
    const Stat stats[] = {{"DAMAGE", "t_dmg"},     {"CRITICAL", "t_crit"}, {"STUN", "t_stun"},         {"DISARM", "t_disarm"},
                          {"FLIGHT", "t_fly"},     {"WEIGHT", "t_weight"}, {"FIRE", "t_fireDmg"}, {"LIFE STEAL", "t_lifeSteal"}};
    // The first four stats fill the left column and the rest the right one: i = 5 gives x 2.75 and
    // y 1.5 - 0.9 = 0.6. The loop count and the split at 4 are tied to the length of the stats
    // array.
    for (int i = 0; i < 8; ++i) {
        float x = i < 4 ? -2.75f : 2.75f;
        float y = 1.5f - 0.9f * static_cast<float>(i % 4);
        Box("row", p, {x, y}, {5.2f, 0.76f}, Color(0, 0, 0, 0.22f), kPageOrder + 11, 0.4f);
        auto* label = Caption(std::string("label_") + stats[i].value, p, {x - 2.4f, y}, stats[i].label, 0.32f, kMutedInk,
                              kPageOrder + 12);
        // With a left anchor the text starts at x - 2.4, and the value below ends at x + 2.4, so
        // both keep 0.2 from the ends of the 5.2 wide row whatever their length.
        label->anchor = TextAnchor::MiddleLeft;
        auto* value = Caption(stats[i].value, p, {x + 2.4f, y}, "", 0.4f, kInk, kPageOrder + 12);
        value->anchor = TextAnchor::MiddleRight;
    }
    Button("b_upgrade", p, {0, -2.4f}, {3.4f, 0.95f}, kAccent, "UPGRADE", "hammer", kPageOrder + 12);
    Button("b_delete", p, {3.85f, -2.4f}, {3.0f, 0.95f}, Color::Red(), "DELETE", "", kPageOrder + 12);

    // "b_equip" appears at local (5.93, -0.85) of its spot, left of the panel's buttons.
    GameObject* equipSpot = GameObject::Create("equipSpot", page);
    // Subtracts the button's own local offset, so that it ends up at (0.05, -1.9) on the page.
    // Seen from the panel's centre that is (-3.85, -2.4), level with "b_upgrade" and mirroring
    // "b_delete".
    equipSpot->transform().SetLocalPosition(Vec2{3.9f - 3.85f, 0.5f - 2.4f} - Vec2{5.93f, -0.85f});
    // A child of the page and not of the panel, so it does not move with the panel; its order is
    // above the panel's so that the card does not cover it.
    Button("b_equip", &equipSpot->transform(), {5.93f, -0.85f}, {3.0f, 0.95f}, kPlayGreen, "EQUIP", "", kPageOrder + 22);
}

}  // namespace sk::menu
