/*
 * Counts steps from enabling; a limit of 50 switches the object off on the fiftieth.
 */
#include "duel/weapons/effects/destroyer_manager.h"

#include "platform/scene/game_object.h"

namespace sk::duel {

void DestroyerManager::FixedUpdate() {
    if (++time < timeToDesactive) return;
    time = 0;
    gameObject()->SetActive(false);
}

}  // namespace sk::duel
