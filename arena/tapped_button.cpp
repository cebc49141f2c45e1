/*
 * Turns a press at the pointer into at most one world object. TopTapped gathers everything under
 * the screen point through HitsAt, lets ConfinementOf reduce that list to what the pop-up sheets
 * leave pressable, then keeps the tagged object with the highest DrawOrder. PopUpOpenAt runs the
 * same first two steps for any point, without needing a press. Nothing is stored between calls, so
 * each answer reflects the scene as it is at that moment.
 */
#include "arena/tapped_button.h"

#include <climits>
#include <vector>

#include "arena/modal_sheet.h"
#include "platform/input/input.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/ui/ui_system.h"
#include "platform/render/world_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::arena {
namespace {
// The highest sorting order the object or its children draw with.
int DrawOrder(const GameObject& g) {
    // An object without renderers keeps INT_MIN, so callers accept their first candidate by a
    // separate test rather than by comparing orders.
    int top = INT_MIN;
    for (WorldRenderer* r : g.GetComponentsInChildren<WorldRenderer>()) top = r->sortingOrder > top ? r->sortingOrder : top;
    return top;
}

const ModalSheet* SheetOf(const GameObject& g) {
    const auto* s = g.GetComponent<ModalSheet>();
    return s && s->enabled() ? s : nullptr;
}

bool OverInterface(Vec2 screen) {
    const UISystem* ui = Engine::Current().FindSystem<UISystem>();
    return ui && ui->IsPointerOverUI(screen);
}

// The objects of the colliders under the screen point.
std::vector<GameObject*> HitsAt(Vec2 screen) {
    std::vector<GameObject*> hits;
    Camera* cam = Camera::main();
    if (!cam) return hits;
    // A zero direction makes the ray a point test, returning the colliders that contain the point.
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(cam->ScreenToWorldPoint(screen), Vec2{}, Physics2D::Infinity))
        if (GameObject* g = hit.gameObject()) hits.push_back(g);
    return hits;
}

// What the pop-up sheets among `hits` leave pressable.
struct Confinement {
    bool sheet = false;               // a pop-up lies there
    bool nothing = false;             // its sheet blocks its own objects too
    const Transform* popup = nullptr; // the topmost pop-up, whose objects stay pressable
};

Confinement ConfinementOf(const std::vector<GameObject*>& hits) {
    Confinement c;
    int top = INT_MIN;
    for (GameObject* g : hits) {
        const ModalSheet* sheet = SheetOf(*g);
        if (!sheet) continue;
        // One blocking sheet anywhere under the point is enough, even when another pop-up is drawn
        // above it.
        c.nothing = c.nothing || sheet->blocksAll;
        const int order = DrawOrder(*g);
        if (!c.sheet || order > top) {
            // The sheet's parent is taken as the pop-up, so the sheet's siblings stay pressable.
            c.popup = g->transform().parent() ? g->transform().parent() : &g->transform();
            top = order;
        }
        c.sheet = true;
    }
    return c;
}
}  // namespace

GameObject* TopTapped(std::initializer_list<const char*> tags, const Transform* within) {
    if (!Input::GetMouseButtonDown(0)) return nullptr;
    const Vec2 screen = Input::mousePosition();
    if (OverInterface(screen)) return nullptr;
    const std::vector<GameObject*> hits = HitsAt(screen);
    // Sheets are looked for before `within` and the tags are applied, so a pop-up unrelated to
    // `within` leaves nothing to press.
    const Confinement confined = ConfinementOf(hits);
    if (confined.nothing) return nullptr;

    GameObject* best = nullptr;
    int bestOrder = INT_MIN;
    for (GameObject* g : hits) {
        if (within && !g->transform().IsChildOf(within)) continue;
        if (confined.popup && !g->transform().IsChildOf(confined.popup)) continue;
        if (SheetOf(*g)) continue;
        bool tagged = false;
        for (const char* t : tags) tagged = tagged || g->CompareTag(t);
        if (!tagged) continue;
        const int order = DrawOrder(*g);
        // On equal orders the earlier hit stays.
        if (!best || order > bestOrder) {
            best = g;
            bestOrder = order;
        }
    }
    return best;
}

bool PopUpOpenAt(Vec2 screen) { return ConfinementOf(HitsAt(screen)).sheet; }

}  // namespace sk::arena
