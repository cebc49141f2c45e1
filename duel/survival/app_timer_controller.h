// An appearance point of the survival course: switched on where an enemy is to come in, it
// shows for 30 physics steps (or less, if anything touches it), then brings its enemy in at its
// own place and switches itself off.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class AppTimerController final : public Component {
public:
    static constexpr int kSteps = 30;
    Ref<GameObject> ObjectApparaitre;   // the enemy that comes in here
    int time = 0;                       // physics steps since switched on

    void Appear();

private:
    void FixedUpdate() override;
    void OnDisable() override { time = 0; }
    void OnCollisionEnter2D(const Collision2D&) override { Appear(); }
    void OnTriggerEnter2D(Collider2D*) override { Appear(); }
};

}  // namespace sk::duel
