/*
 * Polls the engine's ad system and turns an expired countdown into a pointer move and press at the
 * button's centre.
 */
#include "app/ad_closer.h"

#include "platform/input/input_system.h"
#include "platform/scene/engine.h"
#include "platform/services/ad_network.h"

namespace sk::app {

void AdCloser::Frame(InputSystem& input) {
    Engine* engine = Engine::CurrentOrNull();
    AdNetwork* ads = engine ? engine->FindSystem<AdNetwork>() : nullptr;
    // Runs before the ad checks, so the press is released even if the ad has gone.
    if (pressing_) {
        input.SimulateMouseButton(0, false);
        pressing_ = false;
        return;
    }
    if (!ads || !ads->fullScreenShowing() || ads->showingSecondsLeft() > 0) return;
    const Rect close = ads->closeButtonRect();
    input.SimulatePointer({close.x + close.width / 2, close.y + close.height / 2});
    input.SimulateMouseButton(0, true);
    pressing_ = true;
}

}  // namespace sk::app
