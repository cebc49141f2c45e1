// The armoured hand: its ultimate is one of three, drawn at random and shown beforehand by the
// colour of its gem (`Indic`): a flamethrower (red) that sends a flame puff along the palm every
// 15 steps, flight (green) whose thrust lifts the fighter when the hand aims down, or a laser
// bolt (magenta). Effects leave from the palm (`Paume`), whose x axis points along the hand.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class Joystick;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class IronHand final : public Component {
public:
    static constexpr int kCooldown = 140, kFlightCooldown = 100;
    static constexpr int kAimFreeAt = 125, kFlameUntil = 30, kPuffEvery = 15, kFlightUntil = 20;
    static constexpr float kTurn = -90, kPuffImpulse = 40, kLift = -1.5f * 270, kLaserImpulse = 140;
    enum Spell { kFlame = 0, kFlight = 1, kLaserShot = 2, kSpells = 3 };

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb, Corps;             // the hand, the fighter's torso
    Ref<GameObject> Paume;                  // where the effects leave (the hand if missing)
    Ref<GameObject> Laser, Flamme, FlammeEffect, Propulsion;
    Ref<SpriteRenderer> Indic;
    Ref<SpriteRenderer> ImageIsReady;
    float maniment = 60;
    Vec2 direction, Power;
    int Cooldown = 0, timeFirsAtt = 0, StatePower = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    bool flametrow = false, Flight = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbilityFly, PowerAbilityFire, PowerAbilityLaser;

private:
    void Start() override;
    void FixedUpdate() override;
    void Release();
    void Place(GameObject* effect, float turn) const;
};

}  // namespace sk::duel
