// A body part of a duel fighter: it takes its fighter's colour, stuns the torso when a weapon
// strikes it, and passes through fighters for a while after bumping into them often. On a
// survival enemy (`AiPart`) it also knocks the enemy out on a hard hit (limp, then gone),
// scores the knock-out and costs the human health on contact (duel/survival/skinad_ai_part.cpp).
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
}

namespace sk::duel {

class Equilibre;
class Jambe;
class Pied;
class PlayerDirection;
class barre;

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

    // A survival enemy's part: its root and the pieces a knock-out switches off.
    static constexpr int kLimpSteps = 100;
    static constexpr float kContactDamage = 0.014f;
    Ref<GameObject> AIParent, AIAllBody;
    Ref<PlayerDirection> FollowPlayer1;
    Ref<Equilibre> corpsCode1, corpsCode2;
    Ref<Pied> PiedCode1, PiedCode2;
    Ref<Jambe> JambeCode1, JambeCode2;
    Ref<GameObject> BoutAi;
    float boutHauteur = 1.5f;    // the arm tip's local height in the starting pose
    float hauteur = 0;           // own local height, taken on enable
    Ref<barre> JoueurVIe, JoueurVIe2;   // the first and second human's health bars
    float BonusScore = 0;
    int randomFrappe = 0;

    // A contact with a fighter part (layer 8 or 11) or with a weapon at `impactSpeed`.
    void FighterContact();
    void WeaponHit(float impactSpeed);
    // A survival enemy touching a part of the human side.
    void EnemyContact(const Collision2D& c);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void KnockOut();
    void Limbs(bool on);   // the arm controller, balances, feet and legs
    void EnemyStep();
    void Blast(const Collision2D& c);
};

}  // namespace sk::duel
