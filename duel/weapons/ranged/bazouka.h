// The rocket launcher: a tube hanging from the hand, pulled towards the aim; rockets leave along
// its length. While the stick is pushed it fires a rocket every 60 steps (no magazine), each
// kicking the tube back; its ultimate, every 220 steps, is a heavy rocket whose recoil throws
// the shooter back, or up in a rocket jump when it is fired downwards.
#pragma once
#include <vector>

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

class Bazouka final : public Component {
public:
    static constexpr int kShotSteps = 60;
    static constexpr int kUltimateCooldown = 220;
    static constexpr int kFreeAt = 170;            // the tube turns again from this cooldown
    static constexpr int kRecoil = 20, kRocketJump = 35;
    static constexpr float kDownwards = -0.7f;     // Power.y below this: a rocket jump
    static constexpr float kRocketDamage = 0.15f;
    static constexpr float kRocketScale = 1.3f;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;
    Ref<HingeJoint2D> mainHing;
    Vec2 direction, Power;
    float maniment = 60;
    int CoolDownShoot = 0, Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    std::vector<Ref<GameObject>> arrow;            // the rocket pool
    Ref<GameObject> SuperBullet;                   // the heavy rocket
    Ref<GameObject> SuperShootParticle;            // the heavy rocket's flash
    Ref<GameObject> MuzzleFlash;                   // shown on every rocket
    Vec2 BulletSpeed;
    float SpeedBull = 1;                           // rocket impulse (the rocket leaves along -y)
    float speed = 2;                               // recoil moves
    int PowerRecul = kRecoil;
    Ref<SpriteRenderer> gunsprite;                 // the ready glow: white when ready
    Ref<SpriteRenderer> ImageIsReady;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility, PowerAbilityBigShot;

private:
    void Start() override;
    void FixedUpdate() override;
    void HeavyRocket();
    void Recoil();
    void OrdinaryRocket();
};

}  // namespace sk::duel
