/*
 * Schedules a switch-off on contact, holding a Ref so that an object gone by then is skipped.
 */
#include "duel/weapons/effects/destroy_on_hit.h"

#include "platform/scene/game_object.h"

namespace sk::duel {

void DestroyOnHit::Later() {
    Ref<GameObject> self = gameObject();
    Invoke([self] {
        if (GameObject* g = self.get()) g->SetActive(false);
    }, kDelay);
}

}  // namespace sk::duel
