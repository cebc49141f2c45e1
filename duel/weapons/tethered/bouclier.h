// The shield: a plate held out along the aim. Its ultimate, every 200 steps, is one of two,
// drawn at random when the cooldown ends and shown by the emblem (red: shockwave, side colour:
// wall charge). The shockwave is a wave sent along the aim from the shield; the wall charge
// grows the shield 1.7 times and drives it along the aim for 50 steps with the arm and the
// torso held straight, the fighter charging behind it, then it stands heavy until it shrinks
// back 80 steps after the release.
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

class Bouclier final : public Component {
public:
    enum Kind { kWall = 0, kShockwave = 1 };
    static constexpr int kCooldown = 200;
    static constexpr int kChargeAbove = 150;       // the charge runs while Cooldown is above this
    static constexpr int kShrinkAt = 120;
    static constexpr int kAimKeptBelow = 150;
    static constexpr int kPowerSteps = 30;
    static constexpr float kGrow = 1.7f, kWallDrag = 10000, kCharge = 40;
    static constexpr float kWaveImpulse = 60, kWaveTurn = -90;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> Bras, avantBras, Corps;       // the arm and the torso held straight by the charge
    Ref<Rigidbody2D> rb;                           // the shield
    float maniment = 60;
    int Power = kWall;                             // the next ultimate
    Ref<SpriteRenderer> ImageIsReady;              // the emblem on the shield
    Ref<SpriteRenderer> gauge;                     // the display's ready gauge
    Ref<GameObject> Shockwave;
    Vec2 YoyoMoove, YoyoPower;
    float yoyoPower = 0;
    int Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility, ShockWave;

private:
    void Start() override;
    void FixedUpdate() override;
    void ShowKind();
    void Release();
    void SendWave();
    void HoldStraight(bool on);
    bool held_ = false;                            // the charge holds the rotations
};

}  // namespace sk::duel
