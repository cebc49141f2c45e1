// Static shortcuts to the running engine's UISystem for game code, e.g. to skip a world ray
// cast when a press landed on the interface.
#pragma once
#include "platform/input/input.h"
#include "platform/render/ui/ui_system.h"
#include "platform/scene/engine.h"

namespace sk {

class UI {
public:
    static UISystem& Get() { return Engine::Current().GetSystem<UISystem>(); }
    // Whether an interface element takes presses at `screenPos` (pixels).
    static bool IsPointerOverUI(Vec2 screenPos) { return Get().IsPointerOverUI(screenPos); }
    // The same at the pointer's current position.
    static bool IsPointerOverUI() { return Get().IsPointerOverUI(Input::mousePosition()); }
};

}  // namespace sk
