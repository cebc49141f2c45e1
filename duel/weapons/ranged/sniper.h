// The sniper rifle: a long barrel on a free hinge in the hand, pulled towards the aim. While
// the stick is pushed it fires a hard bullet every 55 steps, with no magazine; its ultimate,
// every 220 steps, is a stun shell that latches on the fighter it strikes and spins him.
#pragma once
#include <vector>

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

class Sniper final : public Component {
public:
    static constexpr int kShotSteps = 55;
    static constexpr int kUltimateCooldown = 220;
    static constexpr float kBulletDamage = 0.173f;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;
    Vec2 direction, Power;
    float maniment = 60;
    int CoolDownShoot = 0, Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    std::vector<Ref<GameObject>> arrow;         // the bullet pool
    Ref<GameObject> SuperBullet;                // the stun shell
    Vec2 BulletSpeed;
    float Speed = 1, SpeedUltime = 1;           // bullet and shell impulses
    float speed = 2;                            // recoil moves
    Ref<GameObject> MuzzleFlash;                // shown for a few steps on every shot
    Ref<SpriteRenderer> gunsprite;              // the ready indicator
    Ref<SpriteRenderer> ImageIsReady;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility, PowerAbilityBigShot;

private:
    void Start() override;
    void FixedUpdate() override;
    void Shell();
    void OrdinaryShot();
};

}  // namespace sk::duel
