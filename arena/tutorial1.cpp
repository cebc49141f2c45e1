/*
 * Runs the short lesson as a step counter that Update advances: 0 waits for the walk, 1 for a
 * delay, 2 for the tap, and 3 has no work left.
 */
#include "arena/tutorial1.h"

#include "arena/tutorial_input.h"
#include "arena/tutorial_move_step.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::arena {

void TUTORIAL1::Start() {
    ShowIf(botBody, false);
    ShowIf(tut2, false);
    ShowIf(tapToContin, false);
    moveHint_ = GameObject::Find("tutorial1");
}

void TUTORIAL1::Update() {
    switch (step) {
        case 0:
            if (WalkTheArrow(HeroBody.get(), arrowEnd, moveHint_, botBody)) {
                ShowIf(tut2, true);
                PlaySceneSound("s_dialog");
                step = 1;
            }
            break;
        case 1:
            // Unscaled time keeps the delay running even at time scale 0, which lasts until the
            // tap below restores 1.
            timer += Time::unscaledDelta();
            if (timer > 2.5f) {
                ShowIf(tapToContin, true);
                step = 2;
            }
            break;
        case 2:
            if (!TutorialTapped()) break;
            PlaySceneSound("s_click");
            Time::SetTimeScale(1);
            // Destroyed and not just hidden, because no later step shows it again.
            if (GameObject* hint = tut2.get()) GameObject::Destroy(hint);
            ShowIf(tapToContin, false);
            step = 3;
            break;
        default: break;
    }
}

}  // namespace sk::arena
