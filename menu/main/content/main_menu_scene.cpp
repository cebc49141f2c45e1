// Builds the main menu. The board is the object "Menu" carrying the Menu component; each
// screen is an empty page object under it at local x = -(its board position), named
// "<position>.<Page>" ("-100.Shop", "0.Story", "100.Multiplayer", "200.Items", "300.Info",
// "400.Ruletka", "500.Achievements"), and one builder per page fills it (menu_pages.h). Inner
// boards ("ItemMenus", "ShopMenu", "storyView") hold their pages the same way, by local y. The
// tab bar and the header stay on the camera; everything else slides with the board. A new page
// gets an empty page object (or an inner board slot) of its own and its builder fills it.
#include "menu/main/content/main_menu_scene.h"

#include <string>

#include "arena/arena_layers.h"
#include "arena/content/scene_art.h"
#include "arena/content/skin_table.h"
#include "arena/content/weapon_catalogue.h"
#include "menu/content/reward_pages.h"
#include "menu/main/content/duel_invitation.h"
#include "menu/main/content/menu_art.h"
#include "menu/main/content/menu_header.h"
#include "menu/main/content/menu_pages.h"
#include "menu/main/menu.h"
#include "menu/main/unlock_online.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_synth.h"
#include "shell/main_music.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_registry.h"
#include "platform/scene/time.h"
#include "shell/mix.h"

namespace sk::menu {
namespace {
using namespace look;
using arena::art::Shape;

constexpr float kViewHalfHeight = 6.0f;
constexpr float kTabY = -5.3f;

Transform* PageAt(Transform* board, float boardX, const std::string& name) {
    GameObject* page = GameObject::Create(std::to_string(static_cast<int>(boardX)) + "." + name, board);
    page->transform().SetLocalPosition({-boardX, 0});
    return &page->transform();
}


// A red dot on a tab's corner. Its frame is placed so that the dot's shown and hidden local
// positions are the ones the menu moves it to.
GameObject* RedMarker(const std::string& name, Transform* tab, Vec2 corner, Vec2 shownLocal, bool shown) {
    GameObject* frame = GameObject::Create(name + "Frame", tab);
    frame->transform().SetLocalPosition(corner - shownLocal);
    GameObject* dot = GameObject::Create(name, &frame->transform());
    dot->transform().SetLocalPosition(shown ? shownLocal : Vec2{shownLocal.x, 999});
    Box("ring", &dot->transform(), {0, 0}, {0.46f, 0.46f}, kInk, kTabOrder + 8, 0.5f);
    Box("dot", &dot->transform(), {0, 0}, {0.36f, 0.36f}, kDanger, kTabOrder + 9, 0.5f);
    Caption("mark", &dot->transform(), {0, -0.01f}, "!", 0.28f, kInk, kTabOrder + 10);
    return dot;
}

struct TabDef {
    const char* name;
    const char* caption;
    const char* iconName;
};

void BuildTabBar(Menu& menu) {
    GameObject* bar = GameObject::Create("tabBar");
    Transform* t = &bar->transform();
    Box("strip", t, {0, kTabY}, {80, 1.55f}, Color::Bytes(14, 16, 30), kTabOrder, 0);
    Box("edge", t, {0, kTabY + 0.78f}, {80, 0.06f}, Color(1, 1, 1, 0.12f), kTabOrder + 1, 0);
    const TabDef tabs[] = {{"b_shop", "SHOP", "shop"},          {"b_story", "PLAY", "play"},     {"b_online", "ONLINE", "online"},
                           {"b_items", "HERO", "items"},        {"b_info", "INFO", "info"},      {"b_spinMenu", "WHEEL", "wheel"},
                           {"b_achievements", "AWARDS", "trophy"}};
    const Vec2 size{2.75f, 1.3f};
    GameObject* highlight = Box("bg_buttonMain", t, {0, kTabY}, size + Vec2{0.1f, 0.1f}, kAccent, kTabOrder + 2, 0.3f);
    (void)highlight;
    float x = -8.85f;
    for (const TabDef& d : tabs) {
        // A tab is its own faint face (the sprite the multiplayer lock greys), an icon and a caption.
        GameObject* b = Box(d.name, t, {x, kTabY}, size, Color(1, 1, 1, 0.06f), kTabOrder + 3, 0.3f);
        b->tag = "Button";
        b->SetLayer(arena::layers::kButtons);
        b->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size, .isTrigger = true});
        Transform* bt = &b->transform();
        Icon(d.iconName, bt, {0, 0.2f}, 0.62f, kInk, kTabOrder + 5);
        Caption("caption", bt, {0, -0.4f}, d.caption, 0.3f, kInk, kTabOrder + 5);
        if (std::string(d.name) == "b_story") highlight->transform().SetPosition(b->transform().position());
        else menu.btnsMain.push_back(b);
        x += 2.95f;
    }
    const Vec2 corner{size.x / 2 - 0.2f, size.y / 2 - 0.15f};
    RedMarker("redMarkerOnline", t->Find("b_online"), corner, {0, 0}, true);
    RedMarker("redMarkerItems", t->Find("b_items"), corner, {2.71f, 2.16f}, false);
    GameObject* achi = RedMarker("redMarkerAchi", t->Find("b_achievements"), corner, {1.7f, -0.66f}, false);
    achi->transform().SetLocalPosition({-9999, 9999});

    // Multiplayer stays locked until story level 11, and says so on its tab.
    GameObject* online = t->Find("b_online")->gameObject();
    GameObject* lock = GameObject::Create("onlineLock", &online->transform());
    Box("badge", &lock->transform(), {0, 0}, {2.3f, 0.5f}, Color(0, 0, 0, 0.7f), kTabOrder + 6, 0.5f);
    Icon("lock", &lock->transform(), {-0.75f, 0}, 0.34f, kGold, kTabOrder + 7);
    Caption("text", &lock->transform(), {0.2f, -0.01f}, "LEVEL 11", 0.24f, kGold, kTabOrder + 7);
    online->AddComponent<unlockOnline>()->texts = lock;
}

// The first visit: a shade over the menu and a hint pointing at PLAY.
GameObject* BuildTutorialPanel() {
    GameObject* panel = GameObject::Create("tutrialPanel");
    Transform* t = &panel->transform();
    Box("shade", t, {0, 0}, {80, 40}, Color(0, 0, 0, 0.6f), kPopupOrder, 0);
    GameObject* card = Card("hint", t, {0, 0.7f}, {10.5f, 3.4f}, kCardLight, kPopupOrder + 2);
    Caption("title", &card->transform(), {0, 0.8f}, "WELCOME, FIGHTER!", 0.7f, kGold, kPopupOrder + 4);
    Caption("line", &card->transform(), {0, -0.2f}, "Your first battle is waiting.", 0.42f, kInk, kPopupOrder + 4, false);
    Caption("line2", &card->transform(), {0, -0.9f}, "Tap PLAY to start.", 0.42f, kInk, kPopupOrder + 4, false);
    Shape("arrow", t, {0, -2.75f}, Sprite::Polygon({{-0.45f, 0.35f}, {0.45f, 0.35f}, {0, -0.3f}}), kGold, {0, 0},
          kPopupOrder + 3);
    return panel;
}

void BuildMainMenu() {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = kViewHalfHeight;
    cam->backgroundColor = kBackground;
    shell::PlaceMainMusic();
    Engine::Current().EndBuild();  // the camera is live for whatever the pages place
    Engine::Current().BeginBuild();
    Time::SetTimeScale(1);  // a battle left through a frozen screen must not freeze the menu
    arena::PlaceWeaponCollector();
    arena::PlaceSkinCollector();

    GameObject* board = GameObject::Create(Menu::kObjectName);
    auto* menu = board->AddComponent<Menu>();
    auto* click = board->AddComponent<AudioSource>();
    click->clip = shell::ClickSound();
    click->playOnAwake = false;
    click->bus = AudioBus::Interface;
    shell::UseMix(shell::MixPart::Menu);
    menu->clickSound = click;

    Transform* b = &board->transform();
    BuildShopScreen(PageAt(b, -100, "Shop"), *menu);
    BuildStoryPage(PageAt(b, 0, "Story"), *menu);
    BuildMultiplayerPage(PageAt(b, 100, "Multiplayer"));
    BuildItemsScreen(PageAt(b, 200, "Items"), *menu);
    BuildInfoPage(PageAt(b, 300, "Info"));
    BuildSpinWheel(PageAt(b, 400, "Ruletka"));
    BuildAchievementsPage(PageAt(b, 500, "Achievements"));

    BuildTabBar(*menu);
    BuildMenuHeader(*menu);
    menu->tutrialPanel = BuildTutorialPanel();
    // Over everything, each on the day it comes up: the calendar over the daily reward.
    BuildDailyRewardPanel();
    BuildRewardCalendar();
    PlaceDuelInvitation();
}

}  // namespace

void RegisterMainMenu() {
    RegisterRewardTemplates();
    SceneRegistry::Register(Menu::kSceneName, Menu::kBuildIndex, BuildMainMenu);
}

}  // namespace sk::menu
