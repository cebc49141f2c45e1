/*
 * Restarts two linked objects at its own position on contact, then disables itself.
 */
#include "duel/weapons/axes/montagne_app.h"

#include "platform/scene/game_object.h"

namespace sk::duel {

void MontagneApp::OnCollisionEnter2D(const Collision2D&) {
    const Vec2 here = transform().position();
    GameObject* rock = Montagne.get();
    if (rock) {
        // Switched off first, so that a rock still showing goes through OnDisable and OnEnable and
        // grows again from 0.
        rock->SetActive(false);
        rock->transform().SetPosition(here);
        rock->SetActive(true);
    }
    if (GameObject* hit = MontagneCollision.get()) {
        hit->SetActive(false);
        hit->transform().SetPosition(here);
        if (rock) hit->transform().SetRotation(rock->transform().rotation());
        hit->SetActive(true);
    }
    SetEnabled(false);
}

}  // namespace sk::duel
