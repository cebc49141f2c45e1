/*
 * Passes each activation on to a linked object without ever hiding it again.
 */
#include "duel/weapons/effects/blast_effecter.h"

#include "platform/scene/game_object.h"

namespace sk::duel {

void BlastEffecter::OnEnable() {
    if (GameObject* g = Effet.get()) g->SetActive(true);
}

}  // namespace sk::duel
