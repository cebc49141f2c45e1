// A flying enemy of the survival course: a head that chases the human through the air (its
// PlayerDirection, always computer-driven). A weapon kills it; so does touching the human,
// which costs the human 0.15 of health. Dead, it shows its dead eyes for four ticks of 0.4 s
// and then switches off; every new life is half a unit per second faster, up to 7.5.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Rigidbody2D;
}

namespace sk::duel {

class PlayerDirection;
class barre;

class Ai_HP final : public Component {
public:
    static constexpr float kContactDamage = 0.15f;
    static constexpr float kMaxSpeed = 7.5f, kSpeedUp = 0.5f;
    static constexpr int kDeathTicks = 3;

    Ref<PlayerDirection> MouvementAi;
    bool HasTouch = false;                 // dead
    Ref<Rigidbody2D> rb;
    float angleRot = 0;                    // sprite angle offset, degrees
    int time = kDeathTicks;                // death countdown, in ticks
    Ref<GameObject> yeuxNormal, yeuxMort;  // normal and dead eyes
    Ref<barre> JoueurVIe;

    // A touch by `other`: a weapon or a part of the human kills the enemy while it lives.
    void Touched(GameObject* other);
    // Every 0.4 s: alive, the head turns along its chase; dead, the countdown runs.
    void Tick();

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void Eyes(bool dead);
};

}  // namespace sk::duel
