// A body part of a duel fighter: it takes its fighter's colour, stuns the torso when a weapon
// strikes it, and passes through fighters for a while after bumping into them often.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
}

namespace sk::duel {

class Equilibre;

class skinad final : public Component {
public:
    static constexpr int kContactCharge = 20;   // added per contact with a fighter part
    static constexpr int kIntangibleAt = 70;    // the part moves to the intangible layer

    bool Player1 = false;        // a part of the right fighter
    bool AiPart = false;         // a part of a survival enemy
    int layer = 0;               // own layer, remembered on start
    int invincib = 0;            // intangibility counter
    Ref<GameObject> Corps1, Corps2;   // the fighter's two torso segments
    Ref<Equilibre> equil;        // last torso stunned
    float ImpactPower = 10;
    float Desactive = -5;
    Ref<AudioSource> source;
    AudioClipPtr hit1, hit2, hit3;

    // A contact with a fighter part (layer 8 or 11) or with a weapon at `impactSpeed`.
    void FighterContact();
    void WeaponHit(float impactSpeed);

private:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
};

}  // namespace sk::duel
