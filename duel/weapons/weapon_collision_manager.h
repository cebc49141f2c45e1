// The hit component on every striking object of a duel weapon (blade, head, projectile): a
// contact pushes what was struck, harder the faster this object moves and by what it struck
// (another weapon, the torso, a limb or the head), and takes health off the opposing fighter's
// bar. Two timers keep one swing from counting many times: after a push, damage counts again
// from the 6th step and pushes from the 11th.
#pragma once
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class Rigidbody2D;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class barre;

class WeaponCollisionManager final : public Component {
public:
    static constexpr float kMaxPower = 200;   // 10 × speed, at most
    static constexpr float kClashCap = 80;    // weapon against weapon

    bool AttackOnlyEnnemy = false;            // only the opposing fighter's body can be hit
    bool BlueObject = false, RedObject = false;  // left / right fighter's object
    Ref<GameObject> collision;                // hit effect, re-shown at the contact point
    Ref<Rigidbody2D> rbAutreCollider;         // the body last struck
    Ref<Rigidbody2D> Membre;                  // this object's own body
    float chocpowerWeapon = 1, chocpowerTete = 1, chocpowerMember = 1, chocpowerSmallMember = 1;
    float TimeReCollision = 30;               // pushes only while below 0
    int TimeCollision = -1;                   // damage only while below 0
    Ref<GameObject> PlayerBout;               // the owner's arm tip (its PlayerDirection)
    Ref<Rigidbody2D> CorpsDeAutreStick;       // the opposing fighter's torso
    Ref<barre> AutreJoueur;                   // the opposing fighter's health bar
    float DAMAGE = 0;                         // damage unit
    Ref<AudioSource> source;
    AudioClipPtr CoupArme, CoupArme2, CoupArme3, CoupStickman1, CoupStickman2, CoupStickman3;
    Ref<BattleGameManager> gManag;

    // Health a hit on a part with `tag` takes off, for the damage unit `damage` (0 for others).
    static float DamageFor(const std::string& tag, float damage);
    // The push power after one contact point with a part tagged `tag`, from the carried
    // `power`; for a clash also the owner's arm stun (left alone otherwise).
    static float PowerAfter(const std::string& tag, float power, float* armStun);

    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void ShowEffect(Vec2 at, float power, float threshold);
    void Play(const AudioClipPtr& a, const AudioClipPtr& b, const AudioClipPtr& c);
};

}  // namespace sk::duel
