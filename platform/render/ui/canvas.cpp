/*
 * Keeps a canvas registered with the UISystem while it is enabled, and reads its scale from a
 * CanvasScaler on the same object.
 */
#include "platform/render/ui/canvas.h"

#include "platform/input/input_system.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/ui_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk {

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    // A disabled canvas only stores the order; OnEnable registers it later.
    if (!isActiveAndEnabled()) return;
    // Re-registering moves the overlay to its new place in the renderer's order.
    UISystem& ui = Engine::Current().GetSystem<UISystem>();
    ui.Unregister(this);
    ui.Register(this);
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    return scaler->ScaleFactor(Engine::Current().GetSystem<InputSystem>().screenSize());
}

void Canvas::OnEnable() { Engine::Current().GetSystem<UISystem>().Register(this); }

// Uses the lookups that may return null: without an engine or UISystem there is nothing to
// unregister from.
void Canvas::OnDisable() {
    if (Engine* e = Engine::CurrentOrNull())
        if (UISystem* ui = e->FindSystem<UISystem>()) ui->Unregister(this);
}

}  // namespace sk
