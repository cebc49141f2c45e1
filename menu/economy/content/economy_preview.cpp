/*
 * Registers preview scenes that each show one economy page alone, without the main menu. All of
 * them go through Preview, which sets up the camera and the catalogues and then hands a page
 * object at the origin to the page's builder. The page objects bear fixed names such as
 * "200.Craft" and "100.Character", the same ones the page builders are written for.
 */
#include "menu/economy/content/economy_preview.h"

#include <functional>
#include <string>

#include "arena/content/skin_table.h"
#include "arena/content/weapon_catalogue.h"
#include "menu/economy/content/character_page.h"
#include "menu/economy/content/craft_page.h"
#include "menu/economy/content/skin_page.h"
#include "menu/economy/content/upgrade_panel_template.h"
#include "menu/economy/content/weapon_offers.h"
#include "menu/economy/weapon_upgrade_panel.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene_registry.h"

namespace sk::menu {
namespace {
// Puts the camera and the catalogues the pages read, then `page` into a page object `name` at
// the origin.
void Preview(const std::string& name, const std::function<void(Transform*)>& page) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 5.4f;
    c->backgroundColor = Color::Bytes(22, 24, 38);
    Engine::Current().EndBuild();  // the camera is live for what the pages place
    Engine::Current().BeginBuild();
    // Both collectors come before the page because icons are looked up while the page is being
    // built: WeaponIcon returns null without a weapon collector, and the cards would stay without
    // pictures.
    arena::PlaceWeaponCollector();
    arena::PlaceSkinCollector();
    GameObject* board = GameObject::Create(name);
    page(&board->transform());
}
}  // namespace

void RegisterEconomyPreviews() {
    SceneRegistry::Register("Preview.Craft", -1, [] { Preview("200.Craft", [](Transform* t) { BuildCraftPage(t); }); });
    SceneRegistry::Register("Preview.Character", -1, [] { Preview("100.Character", [](Transform* t) { BuildCharacterPage(t); }); });
    SceneRegistry::Register("Preview.Skins", -1, [] { Preview("300.Skins", [](Transform* t) { BuildSkinsPage(t); }); });
    SceneRegistry::Register("Preview.Shop", -1, [] { Preview("0.OfferDay", [](Transform* t) { BuildWeaponOffers(t); }); });
    SceneRegistry::Register("Preview.Upgrade", -1, [] {
        Preview("0.weapon", [](Transform* t) {
            // The upgrade panel is a template, not a page builder, so it has to be registered
            // before it can be instantiated.
            RegisterUpgradePanelTemplate();
            GameObject* panel = Prefabs::Instantiate(weaponUpgradePanel::kTemplate, {0, 0}, 0, t);
            // The panel is told what to show by message, with the number passed as text; if
            // instantiation yields nothing, the preview simply stays an empty board.
            if (panel) panel->SendMessage("SetUpgradePanel", std::string("1"));
        });
    });
}

}  // namespace sk::menu
