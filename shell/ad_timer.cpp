/*
 * Adds up frame time, turns the remainder into a whole-second countdown, and starts over once the
 * wait is reached.
 */
#include "shell/ad_timer.h"

#include <string>

#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::shell {

void AdTimer::Update() {
    if (!timer) return;
    timeTaken += Time::delta();
    if (timeTaken >= timeToWait - 3) {
        if (timerText) {
            // The cast drops the fraction: with a wait of 25, 22.5 seconds taken leaves 2.5 and
            // shows 2.
            timerText->text = "Show Ad in: " + std::to_string(static_cast<int>(timeToWait - timeTaken));
            timerText->SetEnabled(true);
        }
        if (panel) panel->SetActive(false);
    }
    if (timeTaken >= timeToWait) {
        timeTaken = 0;
        if (timerText) timerText->SetEnabled(false);
        if (panel) panel->SetActive(false);
    }
}

}  // namespace sk::shell
