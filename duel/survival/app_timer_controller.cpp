/*
 * Counts physics steps, then swaps the point for its enemy; a contact does so early.
 */
#include "duel/survival/app_timer_controller.h"

#include "platform/scene/game_object.h"

namespace sk::duel {

void AppTimerController::FixedUpdate() {
    if (++time >= kSteps) Appear();
}

void AppTimerController::Appear() {
    if (!gameObject()->activeInHierarchy()) return;
    // Off first, so that another contact in the same step is turned away by the test above.
    gameObject()->SetActive(false);
    if (GameObject* enemy = ObjectApparaitre.get()) {
        enemy->transform().SetPosition(transform().position());
        enemy->SetActive(true);
    }
}

}  // namespace sk::duel
