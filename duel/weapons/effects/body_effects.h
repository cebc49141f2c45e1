// The effects that seize a fighter's body from the part they touch. `electricity` takes his
// colliders and his turning for good (the round ends around him); `disemblr` stops him turning
// for 1.5 s; `TrapController` is a trap or grenade that goes off 3 steps after a touch.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class electricity final : public Component {
public:
    Ref<GameObject> ParentStick;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility1;

    void OnTriggerEnter2D(Collider2D* other) override;
};

class disemblr final : public Component {
public:
    static constexpr float kStunSeconds = 1.5f;

    Ref<GameObject> ParentStick;
    Ref<GameObject> EffetLier;       // the link effect shown on the stunned fighter
    bool Eletric = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    void OnTriggerEnter2D(Collider2D* other) override;
    void ElectricChange();

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
    void OnEnable() override;
};

class TrapController final : public Component {
public:
    static constexpr int kFuseSteps = 3;

    Ref<SpriteRenderer> piege;       // the trap's sprite
    bool Etat = false;               // set off
    int timeDisapear = 0;
    Color ColorGrenade = Color(1, 0.3f, 0.1f);
    Ref<GameObject> Explose;         // the blast shown where it goes off
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    void OnCollisionEnter2D(const Collision2D& c) override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Start() override { Reset(); }
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void FixedUpdate() override;
    void Reset();
    void Touch(GameObject* other);
};

}  // namespace sk::duel
