// The spear: a shaft in the hand with its head on a hinge at the far end. The aim pushes the
// shaft (`speed`). Its ultimate is a thrust combo: the shaft's rotation is frozen and for 70
// steps the head slides out along the shaft and back (its hinge anchor runs between -0.1 and
// 0.65), each forward stroke driving the spear along the last aim.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class HingeJoint2D;
class Joystick;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class Lance final : public Component {
public:
    static constexpr int kCooldown = 200;
    static constexpr int kComboUntil = 130;         // the thrusts run while Cooldown is above this
    static constexpr float kAnchorBack = -0.1f, kAnchorOut = 0.65f;
    static constexpr float kThrust = 5;             // the forward stroke's force, times speed

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;                            // the shaft
    Ref<HingeJoint2D> JointManche;                  // the hinge holding the spear head
    Ref<SpriteRenderer> symboleUlt, ImageIsReady;   // the spear's ready mark, the display's gauge
    Vec2 YoyoMoove, YoyoPower;                      // the aim, its last non-zero value
    float speed = 90;                               // the aiming force
    float NewAnchorSpeed = 0.12f;                   // how far the head slides per forward step
    bool AvantArriere = false;                      // the thrust combo runs
    bool avant = false;                             // the head is going out
    int Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

private:
    void Start() override;
    void FixedUpdate() override;
    void Thrust(float step);
    void SetHead(float y);
};

}  // namespace sk::duel
