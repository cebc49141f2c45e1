/*
 * Runs an enemy's life on two shared fields, `HasTouch` and `time`. Touched marks it dead and
 * stops its chase, Tick counts down, and FixedUpdate switches the object off below zero. OnDisable
 * and OnEnable reset it for the next life.
 */
#include "duel/survival/ai_hp.h"

#include <cmath>

#include "duel/barre.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

const MessageTable Ai_HP::kMessages{{"Tick", &Ai_HP::Tick}};

void Ai_HP::Start() {
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    InvokeRepeating("Tick", 0.7f, 0.4f);
}

void Ai_HP::Eyes(bool dead) {
    if (GameObject* e = yeuxMort.get()) e->SetActive(dead);
    if (GameObject* e = yeuxNormal.get()) e->SetActive(!dead);
}

void Ai_HP::OnEnable() {
    if (PlayerDirection* aim = MouvementAi.get()) {
        aim->SetEnabled(true);
        // From a speed of 3, nine lives reach 7.5, where the test stops the growth.
        if (aim->speed < kMaxSpeed) aim->speed += kSpeedUp;
    }
    HasTouch = false;
    Eyes(false);
}

void Ai_HP::OnDisable() {
    HasTouch = false;
    time = kDeathTicks;
}

void Ai_HP::Tick() {
    if (HasTouch) {
        // Counts 3, 2, 1, 0, -1: the fourth tick takes it below zero.
        --time;
        return;
    }
    const PlayerDirection* aim = MouvementAi.get();
    if (!aim) return;
    const Vec2 d = aim->direction;
    if (d.x == 0 && d.y == 0) return;  // no chase this step: keep the last heading
    // Radians to degrees: a heading of (0, 1) gives 90, less the sprite's offset.
    transform().SetRotation(std::atan2(d.y, d.x) * 57.29578f - angleRot);
}

void Ai_HP::Touched(GameObject* other) {
    // Further contacts of a dead enemy are ignored, so one life costs the human health at most
    // once.
    if (HasTouch || !other) return;
    const bool weapon = other->CompareTag("arme");
    const bool human = other->layer() == layers::kLeftBody;
    if (!weapon && !human) return;
    if (!weapon)
        if (barre* bar = JoueurVIe.get()) bar->Hp -= kContactDamage;
    HasTouch = true;
    if (PlayerDirection* aim = MouvementAi.get()) aim->SetEnabled(false);
    time = kDeathTicks;
    Eyes(true);
}

void Ai_HP::FixedUpdate() {
    if (time < 0) gameObject()->SetActive(false);
}

void Ai_HP::OnCollisionEnter2D(const Collision2D& c) { Touched(c.gameObject); }

}  // namespace sk::duel
