/*
 * Frees a kinematic piece on contact so that physics moves it; without a rigid body nothing
 * happens.
 */
#include "duel/maps/props/for_map_batimenty.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void ForMapBatimenty::OnCollisionEnter2D(const Collision2D&) {
    if (auto* rb = gameObject()->GetComponent<Rigidbody2D>()) rb->SetIsKinematic(false);
}

}  // namespace sk::duel
