/*
 * Plays the sound once as a contact with the ground or prop layer begins, not while it lasts; a
 * strike on another layer is silent.
 */
#include "duel/weapons/effects/rebond_laser.h"

#include "duel/duel_layers.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collision.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void rebondLaser::OnCollisionEnter2D(const Collision2D& c) {
    if (!c.gameObject) return;
    const int layer = c.gameObject->layer();
    if (layer != layers::kGround && layer != layers::kProp) return;
    if (AudioSource* s = source.get()) s->PlayOneShot(ColisionSound);
}

}  // namespace sk::duel
