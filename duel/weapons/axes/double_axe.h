// The electric axe: a handle in the hand (`Manche`, on the hinge `jointArme`) and a blade on
// the handle (`rbSword`, on `jointLame`). Its ultimate is one of three, drawn at random and shown
// by the blade's gem: 0 (red) throws the axe, which flies free for 0.5 s, sends an electric
// shock wave from what it strikes and flies back to the hand; 1 (magenta) is a charged punch,
// a wind-up and a blow; 2 (green) raises a wind along the aim that grows until it stops. The
// cooldown waits while the axe is away, and the wind never comes twice in a row.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AreaEffector2D;
class AudioSource;
class CircleCollider2D;
class HingeJoint2D;
class Joystick;
class PointEffector2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;
class WeaponCollisionManager;

class DoubleAxe final : public Component {
public:
    enum Choice { kThrow = 0, kPunch = 1, kWind = 2 };
    static constexpr float kThrowCooldown = 50, kPunchCooldown = 150, kWindCooldown = 250;
    static constexpr float kThrowImpulse = 20;
    static constexpr float kCatchSqrDistance = 20;
    static constexpr float kGripSqrReach = 1;       // a handle farther from the hand was left behind
    static constexpr float kBladeDamage = 0.04f, kHandleDamage = 0.0075f;          // in hand
    static constexpr float kThrownBladeDamage = 0.155f, kThrownHandleDamage = 0.085f;
    static constexpr float kKnockBackForce = 1035, kKnockBackRadius = 1.1f;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Vec2 direction, Powerhit;                     // Powerhit: twice the last non-zero raw aim
    int RecupHit = 0;
    Ref<Rigidbody2D> rbSword, manche;             // blade and handle bodies
    Ref<GameObject> Manche, Lame;                 // the handle and the blade's look and collider
    Ref<HingeJoint2D> jointArme, jointLame;
    Ref<WeaponCollisionManager> lameChar, mancheChar;
    Ref<GameObject> bras;                         // the hand
    float Cooldown = 0;
    int PowerChoice = kThrow;
    Ref<SpriteRenderer> IndicColor;               // the blade's gem: which ultimate comes next
    Ref<SpriteRenderer> ImageIsReady;             // the display's gauge
    bool Throw = false, Return = false, rage = false, Wind = false;
    float Distance = 0;
    Ref<CircleCollider2D> electricChocWave;
    Ref<GameObject> ElectricWaveEffect, Vent, axePunch;
    Ref<AreaEffector2D> WindParam;
    float windPower = 0;
    float maniment = 60;
    int timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<PointEffector2D> KnockBack;
    Ref<CircleCollider2D> KnockBackTaille;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility, PowerPunch, PowerWind;
    float handLimit = 30;                         // degrees the handle turns in the hand either way

    // Whether portals may carry the handle and the blade (only while thrown).
    bool portalCarried() const;
    static Color ChoiceColor(int choice);

    void ReturnAxe();
    void ActivateAxe();
    void colide();
    void OnCollisionEnter2D(const Collision2D& c) override;

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
    void FixedUpdate() override;
    void Release();
    void ChargedPunch();
    void Blow();
    void Fly();
    void Catch();
    void Reseat();
    void SetPortalCarry(bool on);
};

}  // namespace sk::duel
