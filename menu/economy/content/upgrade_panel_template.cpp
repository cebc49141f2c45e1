/*
 * Builds the rune upgrade panel as a template: a screen-wide dimmer, a card, the weapon's picture
 * holder, a grid of rune buttons and a row of upgrade buttons. The builder only lays out and names
 * the objects; the `weaponUpgradePanel` component it attaches at the end does the work. The
 * selection frame and the upgrade row start far off at y 9999, and come into view when they are
 * moved.
 */
#include "menu/economy/content/upgrade_panel_template.h"

#include <string>

#include "arena/content/currency_icons.h"
#include "arena/content/scene_art.h"
#include "arena/modal_sheet.h"
#include "menu/economy/content/economy_art.h"
#include "menu/economy/rune_upgrade.h"
#include "menu/economy/weapon_upgrade_panel.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace sk::menu {
namespace {
using namespace art;
// Comes to 500. The other orders here are offsets from it, so raising this one value lifts the
// whole panel together.
constexpr int O = kPageOrder + 300;  // over the weapons page

GameObject* BuildPanel() {
    GameObject* panel = GameObject::Create(weaponUpgradePanel::kTemplate);
    Transform* p = &panel->transform();
    // Takes the taps around the card: the page under it (DELETE, other cells, the tabs) is not
    // pressed while a weapon is being upgraded.
    GameObject* dim = arena::art::Shape("dim", p, {0, 0}, Sprite::Box(), Color(0.02f, 0.02f, 0.06f, 0.7f), {60, 40}, O);
    // Matches the dimmer's sprite, so whatever looks darkened also catches the tap.
    dim->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {60, 40}, .isTrigger = true});
    dim->AddComponent<arena::ModalSheet>();
    Card("upgradeCard", p, {0, 0.2f}, {14.5f, 7.2f}, Color::Bytes(38, 42, 62), O + 2);
    Text("t_upgradeHeading", p, {0, 3.1f}, "UPGRADE WEAPON", 0.5f, Color::Bytes(255, 206, 90), O + 8);
    Pressable("b_close", "Rune", p, {6.6f, 3.0f}, {0.9f, 0.9f}, Color::Bytes(214, 62, 58), "X", O + 10);

    Card("iconBg", p, {-4.9f, 0.5f}, {3.4f, 3.4f}, Color::Bytes(56, 62, 90), O + 4);
    // Holds the weapon's picture (the panel draws it there), at the holder's order.
    arena::art::Shape("weaponIconUpgrade", p, {-4.9f, 0.5f}, nullptr, Color::White(), {0, 0}, O + 9);

    // The rune buttons with their counts, and the frame that marks the picked one.
    arena::art::Shape("runeSelectBg", p, {0, 9999}, Sprite::RoundedBox(0.2f), Color::Bytes(255, 206, 60), {1.75f, 2.25f},
                      O + 6);
    int i = 0;
    for (const RuneKind& k : RuneKinds()) {
        // Three columns, filled row by row: the fifth kind (i = 4) gets column 1 and row 1, at (0,
        // -1.0). The card's lower edge is at y -3.4, so there is room for two rows; a seventh kind
        // would be centred at -3.35 and hang over it.
        const Vec2 at{-1.9f + 1.9f * static_cast<float>(i % 3), 1.35f - 2.35f * static_cast<float>(i / 3)};
        // The frame draws at O + 6, under the buttons' lowest layer at O + 8. Being 0.2 larger
        // each way, it shows as a rim of 0.1 around the picked button.
        GameObject* b = Pressable(k.button, "Rune", p, at, {1.55f, 2.05f}, Color::Bytes(60, 66, 96), "", O + 8, false);
        arena::art::CurrencyIcon(k.key, &b->transform(), {0, 0.35f}, 0.95f, O + 12);
        Text(std::string("t_") + k.key, &b->transform(), {0, -0.6f}, "0/2", 0.32f, kInk, O + 14);
        ++i;
    }

    // The row of upgrade buttons, out of view until a rune is picked.
    GameObject* row = GameObject::Create("upgradeButtonPanel", p);
    // Only the row is moved away. Its children are placed as if it stood at the panel's origin, so
    // setting it back to (0, 0) puts both buttons at their places right of the runes.
    row->transform().SetLocalPosition({0, 9999});
    Transform* r = &row->transform();
    GameObject* up = Pressable("bb_upgrade", "Untagged", r, {4.9f, 1.0f}, {3.4f, 1.5f}, Color::Grey(), "", O + 8);
    Text("upCaption", &up->transform(), {0, 0.28f}, "UPGRADE", 0.36f, Color::Bytes(30, 34, 44), O + 14);
    // Icons and labels on these buttons start at O + 12, because Pressable itself uses up to O +
    // 11.
    arena::art::CurrencyIcon("gold", &up->transform(), {-0.75f, -0.3f}, 0.42f, O + 14);
    Text("t_runeCost", &up->transform(), {0.15f, -0.3f}, "2000", 0.34f, Color::White(), O + 14);
    GameObject* scroll = Pressable("bb_upgradeScroll", "Untagged", r, {4.9f, -1.3f}, {3.4f, 1.5f}, Color::Bytes(70, 76, 110),
                                   "", O + 8);
    GameObject* ico = arena::art::Shape("bb_upgradeScrollIco", &scroll->transform(), {-1.05f, 0}, Sprite::Circle(),
                                        Color::Grey(), {0.95f, 0.95f}, O + 12);
    arena::art::CurrencyIcon("scrollUpgrade", &ico->transform(), {0, 0}, 0.6f, O + 13);
    Text("scrollCaption", &scroll->transform(), {0.45f, 0.2f}, "+5 DMG", 0.32f, kInk, O + 14);
    Text("scrollCaption2", &scroll->transform(), {0.45f, -0.28f}, "+1% CRIT", 0.26f, kMutedInk, O + 14);

    panel->AddComponent<weaponUpgradePanel>();
    SoundObject("s_upgradeWeapon", p, Jingle::Upgrade);
    return panel;
}
}  // namespace

void RegisterUpgradePanelTemplate() {
    if (!Prefabs::Has(weaponUpgradePanel::kTemplate)) Prefabs::Register(weaponUpgradePanel::kTemplate, BuildPanel);
}

}  // namespace sk::menu
