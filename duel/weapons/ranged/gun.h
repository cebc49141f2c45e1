// The gun: a pistol on a free hinge in the hand, pulled towards the aim. While the stick is
// pushed it fires a bullet every 40 steps from a four-shot magazine (then smokes through a
// 110-step reload); its ultimate is a spread of three heavy bullets, 10° apart, every 190 steps.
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

class Gun final : public Component {
public:
    static constexpr int kShotSteps = 40;       // between ordinary shots
    static constexpr int kMagazine = 4;
    static constexpr int kReloadSteps = 110;
    static constexpr int kUltimateCooldown = 190;
    static constexpr float kSpreadDegrees = 10;

    bool PlayerOneOrTwo = false;                // false: the left, blue fighter
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;
    Vec2 direction, Power;
    float maniment = 60;                        // aiming force
    int CoolDownShoot = 0, Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    std::vector<Ref<GameObject>> arrow;         // the bullet pool
    Ref<GameObject> SuperBullet, SuperBullet1, SuperBullet2;  // the spread
    Vec2 BulletSpeed;                           // launch impulse; y is set before each shot
    float Speed = 1;                            // bullet impulse
    float speed = 2;                            // recoil moves
    int ShootNumber = 0, ReloadTime = 0;
    Ref<GameObject> Fumer;                      // reload smoke
    Ref<GameObject> MuzzleFlash;                // shown for a few steps on every shot
    Ref<SpriteRenderer> gunsprite;              // the ready indicator
    Ref<SpriteRenderer> ImageIsReady;           // the side's display gauge
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility, PowerAbilityBigShot;

private:
    void Start() override;
    void FixedUpdate() override;
    void Spread();
    void OrdinaryShot();
};

}  // namespace sk::duel
