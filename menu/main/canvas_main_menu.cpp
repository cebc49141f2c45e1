/*
 * Recolours and moves the buttons of the mode screens in answer to messages that carry the chosen
 * object's name. The handlers first return a whole group to its resting colour and then highlight
 * the named one, so the previous choice need not be remembered. SingleType stores the scene for
 * training, and StartGame loads whatever sceneName holds at that moment.
 */
#include "menu/main/canvas_main_menu.h"

#include "menu/menu_objects.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::menu {
namespace {

// An interface object's place: its anchored position when it has a rectangle.
void Place(GameObject* g, Vec2 p) {
    // A null object is ignored, so a name lookup can be passed in directly.
    if (!g) return;
    if (auto* rt = g->GetComponent<RectTransform>()) rt->anchoredPosition = p;
    else g->transform().SetLocalPosition(p);
}

// Reads back the same field that Place writes. Unlike Place, it needs an object that is not null.
Vec2 PlaceOf(GameObject* g) {
    if (auto* rt = g->GetComponent<RectTransform>()) return rt->anchoredPosition;
    return g->transform().localPosition();
}

}  // namespace

const MessageTable* MainMenu::messages() const {
    static const MessageTable table{
        {"ModeType", &MainMenu::ModeType},
        {"CharacterMode", &MainMenu::CharacterMode},
        {"SingleType", &MainMenu::SingleType},
        {"StartGame", &MainMenu::StartGame},
    };
    return &table;
}

void MainMenu::Start() {
    t_mode = Named("t_mode");
    // CharacterMode hides and shows the list through this kept reference, without looking it up by
    // name again.
    ScrollViewWeapon = Named("ScrollViewWeapon");
    HideFirstMode();
}

void MainMenu::HideFirstMode() {
    if (!GameModes.empty() && GameModes[0]) GameModes[0]->SetActive(false);
}

void MainMenu::ModeType(std::string name) {
    for (const char* tab : {"b_shop", "b_story", "b_online", "b_items"}) TintSprite(Named(tab), Color(1, 0.7f, 0, 1));
    TintSprite(Named(name), Color::White());
    HideFirstMode();
}

void MainMenu::CharacterMode(std::string name) {
    for (const char* tab : {"b_weapon", "b_character", "b_craft"}) TintSprite(Named(tab), Color(0, 0.5f, 0.55f, 1));
    TintSprite(Named(name), Color(1, 0.5f, 0, 1));
    if (!ScrollViewWeapon) return;
    // Any other name changes only the tints and leaves the list as it was.
    if (name == "b_weapon") ScrollViewWeapon->SetActive(true);
    if (name == "b_character" || name == "b_craft") ScrollViewWeapon->SetActive(false);
}

void MainMenu::SingleType(std::string name) {
    struct Card {
        const char* name;
        Vec2 place;
    };
    const Card cards[] = {{"bb_training", {-31, 250}}, {"bb_story", {107, 250}}, {"bb_endless", {244, 250}}};
    // All three cards return to the row before the chosen one is moved, which undoes the previous
    // choice.
    for (const Card& c : cards) Place(Named(c.name), c.place);
    for (const char* image : {"bb_training", "bb_story", "bb_endless", "bb_endless2", "bb_story2"})
        TintSprite(Named(image), Color(0.6f, 0, 0.8f, 1));
    if (GameObject* chosen = Named(name)) {
        bool known = name == "bb_training" || name == "bb_story" || name == "bb_endless";
        // A known card keeps its column and changes only y: "bb_story" goes from (107, 250) to
        // (107, 140). Any other object is placed at x 0.01.
        Place(chosen, {known ? PlaceOf(chosen).x : 0.01f, 140});
        TintSprite(chosen, Color(1, 0, 0.3f, 1));
    }
    // The companion image is found by adding "2", so "bb_endless" also highlights "bb_endless2".
    TintSprite(Named(name + "2"), Color(1, 0, 0.3f, 1));
    if (name == "bb_training") sceneName = "TrainingRoom";
}

void MainMenu::StartGame() { Engine::Current().LoadScene(sceneName); }

}  // namespace sk::menu
