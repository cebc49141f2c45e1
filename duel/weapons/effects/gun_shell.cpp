/*
 * Runs one hold on a struck fighter from latch to release. The collision picks the two bodies, the
 * spin direction and the countdown; FixedUpdate then twists both bodies and switches the shell off
 * at the end. Release happens through OnDisable alone, so a finished countdown and an early
 * switch-off take the same path, and Etat tells whether there is a hold to undo.
 */
#include "duel/weapons/effects/gun_shell.h"

#include "duel/body/equilibre.h"
#include "duel/duel_layers.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {
namespace {

void Hold(Rigidbody2D* body, bool held) {
    if (!body) return;
    body->SetDrag(held ? GunShell::kDrag : 0);
    if (auto* balance = body->gameObject()->GetComponent<Equilibre>()) balance->SetEnabled(!held);
}

}  // namespace

void GunShell::Reset() {
    Etat = false;
    timeDisapear = 0;
}

void GunShell::OnCollisionEnter2D(const Collision2D& c) {
    if (Etat || !c.gameObject || !layers::IsFighterBody(c.gameObject->layer())) return;
    Transform* parent = c.gameObject->transform().parent();
    if (!parent) return;
    Parentstick = parent->gameObject();
    rotationSide = Random::RangeInt(0, 2) == 0 ? -kSpin : kSpin;
    Corps1 = Corps2 = nullptr;
    parent->gameObject()->ForEachComponentInChildren<Rigidbody2D>(false, [this](Rigidbody2D* body) {
        // Keeps the first two bodies with this tag, in the order of the walk; a slot left empty is
        // skipped later.
        if (body->gameObject()->tag != "pointfaible") return;
        if (!Corps1) Corps1 = body;
        else if (!Corps2) Corps2 = body;
    });
    Hold(Corps1.get(), true);
    Hold(Corps2.get(), true);
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
    timeDisapear = kLatchSteps;
    Etat = true;
}

void GunShell::FixedUpdate() {
    if (!Etat) return;
    // Counting down from 40, the value reaches 1 on the 39th step, which still twists the bodies
    // before the shell goes off.
    --timeDisapear;
    for (Rigidbody2D* body : {Corps1.get(), Corps2.get()})
        if (body) body->AddTorque(rotationSide * Time::fixedDelta(), ForceMode2D::Impulse);
    if (timeDisapear <= 1) gameObject()->SetActive(false);  // OnDisable lets go
}

void GunShell::LetGo() {
    if (Etat) {
        Hold(Corps1.get(), false);
        Hold(Corps2.get(), false);
    }
    Corps1 = Corps2 = nullptr;
    Parentstick = nullptr;
    Etat = false;
}

}  // namespace sk::duel
