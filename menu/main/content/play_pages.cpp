// The story-and-modes page and the multiplayer page of the main menu.
#include <algorithm>
#include <string>

#include "menu/main/content/menu_art.h"
#include "menu/main/content/menu_pages.h"
#include "menu/main/button_zfix.h"
#include "menu/main/menu.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "profile/player_profile.h"

namespace sk::menu {
namespace {

using namespace look;

// What differs between the mode cards. Each `y` is the opposite of the offset that
// Menu::StoryModeType gives "storyView" for that mode, so a card moved here needs its offset
// changed there.
struct ModeCard {
    const char* name;
    float y;            // local y inside "storyView"
    const char* title;
    const char* line;
    const char* iconName;
    Color tint;
};

// Builds one card in layers: the card at the page's order, then band and halo, then the icon, then
// the texts. All parts hang on the card and move with it.
void PlaceModeCard(Transform* view, const ModeCard& m) {
    GameObject* card = Card(m.name, view, {0, m.y}, {12, 6.2f}, kCard, kPageOrder);
    Transform* t = &card->transform();
    Box("band", t, {0, 2.35f}, {11.4f, 1.2f}, m.tint, kPageOrder + 2, 0.3f);
    Caption("title", t, {0, 2.33f}, m.title, 0.85f, kInk, kPageOrder + 4);
    // The halo takes the mode's tint at a quarter of full opacity; the icon is its child, which
    // keeps the two centred on each other.
    GameObject* halo = Box("halo", t, {0, 0.15f}, {3.1f, 3.1f}, Color(m.tint.r, m.tint.g, m.tint.b, 0.25f), kPageOrder + 2, 0.5f);
    Icon(m.iconName, &halo->transform(), {0, 0}, 2.4f, kInk, kPageOrder + 3);
    Caption("line", t, {0, -2.05f}, m.line, 0.42f, kMutedInk, kPageOrder + 4, false);
}

}  // namespace

void BuildStoryPage(Transform* page, Menu& menu) {
    GameObject* view = GameObject::Create("storyView", page);
    view->transform().SetLocalPosition({0, 0.6f});
    // A profile whose story level is still 0 is shown as "LEVEL 1".
    const int level = std::max(PlayerProfile::StoryLevel(), 1);
    // The cards lie 100 apart, so one is in view at a time: the view at -200 shows survival, at
    // -100 training.
    PlaceModeCard(&view->transform(), {"storyCard", 0, "STORY", "Beat every opponent, level by level", "sword",
                                       Color::Bytes(214, 92, 48)});
    PlaceModeCard(&view->transform(), {"survivalCard", 200, "SURVIVAL", "Endless waves. How many can you beat?", "skull",
                                       Color::Bytes(140, 60, 170)});
    PlaceModeCard(&view->transform(), {"trainingCard", 100, "TRAINING", "Practise your swings on the dummies", "dummy",
                                       Color::Bytes(40, 140, 160)});
    // The story card says which level comes next.
    if (Transform* story = view->transform().Find("storyCard")) {
        // The badge is a child of the story card, so it leaves the view with it when another mode
        // is chosen.
        Box("levelBadge", story, {3.9f, 0.9f}, {2.6f, 1.0f}, kGold, kPageOrder + 3, 0.5f);
        Caption("t_level", story, {3.9f, 0.88f}, "LEVEL " + std::to_string(level), 0.42f, kBackground, kPageOrder + 5);
    }
    // Arrows, hint and PLAY belong to the page and not to the sliding view, so they stay put while
    // the cards change.
    GameObject* left = Button("b_arrowLeft", page, {-7.7f, 0.6f}, {1.7f, 1.7f}, kCardLight, "", "arrowLeft", kButtonOrder);
    GameObject* right = Button("b_arrowRight", page, {7.7f, 0.6f}, {1.7f, 1.7f}, kCardLight, "", "arrowRight", kButtonOrder);
    Caption("modeHint", page, {0, -3.05f}, "Use the arrows to choose a mode", 0.32f, kMutedInk, kPageOrder + 4, false);
    // PLAY draws above the first-start hint's shade, so a new player sees what to press.
    Button("b_play", page, {0, -3.85f}, {5.6f, 1.3f}, kPlayGreen, "PLAY", "play", kPopupOrder + 20)
        ->AddComponent<ButtonZfix>()->scale = 1.06f;

    // Menu::Awake switches the colliders of this list off on the first start and on otherwise, so
    // the arrows must be listed before it runs. PLAY is left out and stays pressable.
    menu.btnsMain.push_back(left);
    menu.btnsMain.push_back(right);
}

void BuildMultiplayerPage(Transform* page) {
    Caption("title", page, {0, 4.2f}, "MULTIPLAYER", 0.8f, kInk, kPageOrder + 4);
    Caption("subtitle", page, {0, 3.55f}, "Fight other players' champions and climb the rank", 0.36f, kMutedInk,
            kPageOrder + 4, false);
    struct Variant {
        const char* name;
        float x;
        const char* title;
        const char* line;
        const char* iconName;
    };
    // Menu::MultiplayerSelectMode turns these names into the saved mode. The first is also the
    // default Menu::Start writes when none is saved, so the frame below starts on it.
    const Variant variants[] = {
        {"b_1v1", -6.3f, "1 VS 1", "One rival, one weapon each", "online"},
        {"b_5players", 0, "5 FIGHTERS", "Everyone against everyone", "crowd"},
        {"b_5noweapon", 6.3f, "BARE HANDS", "Five fighters, no weapons", "fist"},
    };
    // The frame lies under the buttons and is larger, 5.9 by 5.5 against 5.5 by 4.6. That leaves a
    // rim of 0.45 below, where "SELECTED" fits at -2.52, and as a child that word travels with the
    // frame.
    GameObject* frame = Box("multiplayerSelect", page, {variants[0].x, 0.55f}, {5.9f, 5.5f}, kGold, kPageOrder + 1, 0.14f);
    Caption("chosen", &frame->transform(), {0, -2.52f}, "SELECTED", 0.3f, kBackground, kPageOrder + 2);
    for (const Variant& v : variants) {
        GameObject* b = Button(v.name, page, {v.x, 0.55f}, {5.5f, 4.6f}, kCard, "", "", kButtonOrder);
        Transform* t = &b->transform();
        Icon(v.iconName, t, {0, 0.55f}, 2.2f, kInk, kButtonOrder + 3);
        Caption("title", t, {0, -1.15f}, v.title, 0.55f, kGold, kButtonOrder + 4);
        Caption("line", t, {0, -1.75f}, v.line, 0.3f, kMutedInk, kButtonOrder + 4, false);
    }
    // The page keeps no choice of its own: HitButton reads the saved mode when this is pressed.
    Button("b_playMultiplayer", page, {0, -3.85f}, {5.6f, 1.3f}, kPlayGreen, "FIGHT", "play", kButtonOrder);
}

}  // namespace sk::menu
