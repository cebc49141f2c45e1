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
}  // namespace

GameObject* TopTapped(std::initializer_list<const char*> tags, const Transform* within) {
    if (!Input::GetMouseButtonDown(0)) return nullptr;
    const Vec2 screen = Input::mousePosition();
    if (OverInterface(screen)) return nullptr;
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    std::vector<GameObject*> hits;
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(cam->ScreenToWorldPoint(screen), Vec2{}, Physics2D::Infinity))
        if (GameObject* g = hit.gameObject()) hits.push_back(g);

    // The pop-up whose sheet is drawn on top holds the press.
    const Transform* popup = nullptr;
    int popupOrder = INT_MIN;
    for (GameObject* g : hits) {
        const ModalSheet* sheet = SheetOf(*g);
        if (!sheet) continue;
        if (sheet->blocksAll) return nullptr;
        const int order = DrawOrder(*g);
        if (!popup || order > popupOrder) {
            popup = g->transform().parent() ? g->transform().parent() : &g->transform();
            popupOrder = order;
        }
    }

    GameObject* best = nullptr;
    int bestOrder = INT_MIN;
    for (GameObject* g : hits) {
        if (within && !g->transform().IsChildOf(within)) continue;
        if (popup && !g->transform().IsChildOf(popup)) continue;
        if (SheetOf(*g)) continue;
        bool tagged = false;
        for (const char* t : tags) tagged = tagged || g->CompareTag(t);
        if (!tagged) continue;
        const int order = DrawOrder(*g);
        if (!best || order > bestOrder) {
            best = g;
            bestOrder = order;
        }
    }
    return best;
}

}  // namespace sk::arena
