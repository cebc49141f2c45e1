// An arena weapon: a free body on a distance joint (the cord) from its fighter's "_BodyMain".
// Its statistics, hit detection with damage growing with its speed, critical hits, disarm,
// life steal, burning, and its visual effects.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk {
class LineRenderer;
class Rigidbody2D;
}

namespace sk::arena {

class WeaponMain final : public Component {
public:
    WeaponMain();

    std::string weaponName;            // shown by the menus
    float damage = 0;                  // damage factor
    float chanceDisarm = 0;            // percent
    float chanceCrit = 0;              // percent
    float critDamage = 0;              // critical multiplier; 1.5 is added on start
    float stunCoeficient = 0;          // multiplies the stun a hit causes
    float lifeSteal = 0;               // percent of damage dealt returned to the attacker
    float backDamage = 0;              // carried for the menus
    float fireDamage = 0;              // first burn tick; 0 = no burning

    Ref<GameObject> player;            // the body that holds it now
    Ref<GameObject> lastPlayer;        // the body that held it last; kept 2 s after release
    Ref<GameObject> hitEffect;         // child "effectHitWeapon"
    Ref<GameObject> freeWeapon;        // child "freeWeapon", shown while it lies free
    Ref<GameObject> playerHero;        // players[0]
    Ref<GameObject> dmgText;           // scene object "dmgText", the damage number template

    float timerDamage = 0;             // seconds of hit cool-down left
    float timerLastPlayer = 2;         // seconds of release grace left
    float timerHitEffect;              // hit effect lifetime; -15 when idle
    float timerEffectApply = 1;        // seconds before the statistic effects appear

    void SetPlayer(GameObject* pl);    // player = lastPlayer = pl
    void DoDamage(float dd, GameObject* pp);  // a hit of dd on the fighter root pp
    void StartEffect();
    void StopEffect();

    // Weapon speed at impact (units/s) before the critical multiplier: |v| / 10 x damage x 0.7.
    static float HitDamage(float impactSpeed, float damageFactor);
    // The weapon's velocity when the last step began: the speed it struck with.
    Vec2 impactVelocity() const { return impactVelocity_; }

    const MessageTable* messages() const override;  // "SetPlayer", "StartEffect", "StopEffect"

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void PlaySound();

    Ref<Rigidbody2D> body_;
    Ref<LineRenderer> cord_;           // drawn from the weapon to its holder
    Vec2 impactVelocity_{};
    float swingRest_ = 0;   // seconds before the next swing may be heard
    bool swinging_ = false; // moving faster than a swing last step
};

}  // namespace sk::arena
