/*
 * Shortens a bomb's fuse on contact and turns the bomb's switch-off into a blast. The link to the
 * fuse is indirect: DestroyerManager deactivates the object, which runs OnDisable here.
 */
#include "duel/weapons/effects/bomb_blast_manager.h"

#include "duel/duel_layers.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collision.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void BombBlastManager::Start() {
    if (!fuse) fuse = gameObject()->GetComponent<DestroyerManager>();
}

void BombBlastManager::OnCollisionEnter2D(const Collision2D& c) {
    if (!c.gameObject || (c.gameObject->layer() == layers::kGround && c.gameObject->tag == "sol")) return;
    // A fuse 10 steps old jumps to 30; at 0 it stays 0.
    if (DestroyerManager* f = fuse.get()) f->time *= 3;
}

void BombBlastManager::OnDisable() {
    // A bomb cleared with its scene or its pool goes quietly.
    if (destroyPending() || gameObject()->destroyPending()) return;
    GameObject* blast = Explosion.get();
    if (!blast || blast->destroyPending()) return;
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbilityEXPLOSE);
    blast->transform().SetPosition(transform().position());
    // Off first, so a blast still showing starts over.
    blast->SetActive(false);
    blast->SetActive(true);
}

}  // namespace sk::duel
