// The yo-yo: a disc on a string from the hand, swung by the aim. Its ultimate, every 200 steps,
// blows up at the yo-yo, which then hangs frozen where it went off for 50 steps. A yo-yo that
// meets a weapon is parried: it loses most of its swing over the next three steps.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class CircleCollider2D;
class Joystick;
class LineRenderer;
class PointEffector2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class Yoyo final : public Component {
public:
    static constexpr int kCooldown = 200;
    static constexpr int kFrozenAbove = 150;       // frozen while Cooldown is above this: 50 steps
    static constexpr int kAimKeptBelow = 150;
    static constexpr int kPowerSteps = 30;
    static constexpr float kPull = 1.2f;
    static constexpr float kParry = 1.3f, kParrySlow = 1.4f;
    static constexpr int kParrySteps = 3;
    static constexpr float kKnockBackForce = 1030, kKnockBackRadius = 1.26f;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<GameObject> Bras;                          // the hand
    Ref<Rigidbody2D> rb;                           // the yo-yo
    float speed = 400;
    Ref<GameObject> YOYO;                          // the trail's object
    Ref<SpriteRenderer> TrailYOYO;
    Ref<GameObject> ExplosionYoyo, ExplosionYoyoCollider;  // the blast's look and its body
    Ref<LineRenderer> filDuYoyo;                   // the string
    Ref<SpriteRenderer> ImageIsReady;              // the dot on the yo-yo
    Ref<SpriteRenderer> gauge;                     // the display's ready gauge
    Vec2 YoyoMoove, YoyoPower;
    float yoyoPower = 0;
    int Cooldown = 0, timeFirsAtt = 0, stopCounter = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<PointEffector2D> KnockBack;
    Ref<CircleCollider2D> KnockBackTaille;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    void OnCollisionEnter2D(const Collision2D& c) override;

    // Shared with the whip: the indicator's ready colour, and the parry of a string weapon
    // (`Parried` on the touch of a weapon, `SlowParried` every step after).
    static Color ReadyColor(bool isBlue);
    static void Parried(const Collision2D& c, Rigidbody2D* body, int& stopCounter);
    static void SlowParried(Rigidbody2D* body, int& stopCounter);

private:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override { DrawString(); }
    void DrawString();
    void Explode();
};

}  // namespace sk::duel
