/*
 * Collision callbacks start or stop a timed lift, and FixedUpdate carries it out by moving the
 * body at the jump velocity. A new contact restarts the step count, while contacts with other tags
 * leave a running lift alone.
 */
#include "duel/body/pied.h"

#include "duel/control/player_direction.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void Pied::FixedUpdate() {
    if (haut)
        if (Rigidbody2D* body = rg.get()) body->MovePosition(body->position() + jump * Time::fixedDelta());
    if (++TimeControll > kLiftSteps) haut = false;
}

void Pied::Touch(const std::string& tag) {
    if (tag == "sol") {
        TimeControll = 0;
        haut = true;
        jump.y = puissanceJump + kGroundLift;
    } else if (tag == "rebond") {
        haut = true;
        // A bounce takes no puissanceJump, unlike the ground, where a bonus of 2 gives 7.5.
        jump.y = kBounceLift;
        TimeControll = 0;
    } else {
        return;
    }
    if (PlayerDirection* p = DirectionJoueur.get()) p->ColTime = 100;
}

void Pied::Leave(const std::string& tag) {
    // Leaving an object of whatever tag ends the lift, even if the foot still touches another.
    haut = false;
    if (tag == "sol" || tag == "rebond")
        if (PlayerDirection* p = DirectionJoueur.get()) p->ColTime = 100;
}

void Pied::OnCollisionEnter2D(const Collision2D& c) {
    if (c.gameObject) Touch(c.gameObject->tag);
}

void Pied::OnCollisionExit2D(const Collision2D& c) {
    Leave(c.gameObject ? c.gameObject->tag : std::string());
}

}  // namespace sk::duel
