// A stun shell: it latches on the first fighter body it strikes, spins that fighter's two torso
// bodies one way or the other for 40 steps with their balance off and a heavy drag, then lets
// go and switches itself off. Switched off early, it lets go the same way.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class Rigidbody2D;
}  // namespace sk

namespace sk::duel {

class GunShell final : public Component {
public:
    static constexpr int kLatchSteps = 40;
    static constexpr float kSpin = 500;
    static constexpr float kDrag = 100;

    bool Etat = false;                  // latched on a fighter
    int timeDisapear = 0;
    Ref<GameObject> Parentstick;        // the struck fighter's root
    Ref<Rigidbody2D> Corps1, Corps2;    // its two weak-point bodies
    float rotationSide = 0;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void Start() override { Reset(); }
    void OnEnable() override { Reset(); }
    void OnDisable() override { LetGo(); }
    void FixedUpdate() override;
    void Reset();
    void LetGo();
};

}  // namespace sk::duel
