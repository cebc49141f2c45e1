/*
 * Finds the tagged object a press landed on: it turns the pointer into a world position, collects
 * the colliders there and keeps the one drawn highest.
 */
#include "arena/tapped_button.h"

#include <climits>

#include "platform/input/input.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/world_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::arena {
namespace {
// The highest sorting order the object or its children draw with.
int DrawOrder(const GameObject& g) {
    // Stays at INT_MIN for an object with no renderer, which ranks it below whatever is drawn.
    int top = INT_MIN;
    for (WorldRenderer* r : g.GetComponentsInChildren<WorldRenderer>()) top = r->sortingOrder > top ? r->sortingOrder : top;
    return top;
}
}  // namespace

GameObject* TopTapped(std::initializer_list<const char*> tags, const Transform* within) {
    if (!Input::GetMouseButtonDown(0)) return nullptr;
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vec2 world = cam->ScreenToWorldPoint(Input::mousePosition());
    GameObject* best = nullptr;
    int bestOrder = INT_MIN;
    // The zero direction makes this a query at one point, not along a line.
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(world, Vec2{}, Physics2D::Infinity)) {
        GameObject* g = hit.gameObject();
        if (!g || (within && !g->transform().IsChildOf(within))) continue;
        bool tagged = false;
        for (const char* t : tags) tagged = tagged || g->CompareTag(t);
        if (!tagged) continue;
        const int order = DrawOrder(*g);
        // The test on best lets an object without a renderer win when nothing else qualifies. On
        // equal orders the earlier hit stays.
        if (!best || order > bestOrder) {
            best = g;
            bestOrder = order;
        }
    }
    return best;
}

}  // namespace sk::arena
