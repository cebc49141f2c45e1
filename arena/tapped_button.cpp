#include "arena/tapped_button.h"

#include "platform/input/input.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace sk::arena {

GameObject* TappedButton(const Transform* within) {
    if (!Input::GetMouseButtonDown(0)) return nullptr;
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vec2 world = cam->ScreenToWorldPoint(Input::mousePosition());
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(world, Vec2{}, Physics2D::Infinity)) {
        GameObject* g = hit.gameObject();
        if (g && g->CompareTag("Button") && (!within || g->transform().IsChildOf(within))) return g;
    }
    return nullptr;
}

}  // namespace sk::arena
