// The bow: held in the hand and pulled towards the aim, while the other arm draws the string.
// While the stick is pushed it looses an arrow every 50 steps (the draw sound at 35); each shot
// locks the drawing pose for 30 steps. Its ultimate, on its own 200-step clock, is a ghost dash:
// the archer turns translucent and intangible and flies along the aim through the opponent,
// becoming solid again 60 steps later.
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
class LineRenderer;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class Arc final : public Component {
public:
    static constexpr int kShotSteps = 50, kDrawSoundAt = 35;
    static constexpr int kPoseLock = 30;
    static constexpr int kUltimateCooldown = 200;
    static constexpr int kSolidAgainAt = 140;      // 60 steps after the dash
    static constexpr float kShotImpulse = 1.23f;
    static constexpr float kNock = 0.5f;           // the arrow leaves this far along the bow

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;
    Vec2 direction, Power;
    float maniment = 60;
    int CoolDownShoot = 0, Cooldown = 0, CooldownUlt = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    std::vector<Ref<GameObject>> SuperBullet;      // the arrow pool
    Vec2 BulletSpeed;
    float Speed = 1;                               // arrow impulse
    float dash = 30;                               // the ghost dash's impulse
    Ref<Rigidbody2D> AvantBras, AvantBras2, Bras;  // drawing forearm, bow arm's forearm, drawing arm
    Ref<HingeJoint2D> BrasCorrection;              // held almost rigid
    Ref<GameObject> AttachFil1, AttachFil2;        // the bowstring's ends
    Ref<LineRenderer> ArcFil;                      // the bowstring
    Ref<GameObject> PlayerParent;                  // the fighter's root
    Ref<Rigidbody2D> Corps;                        // the fighter's body, thrown by the dash
    Ref<SpriteRenderer> gunsprite;                 // the bow, in the ready colour
    Ref<SpriteRenderer> ImageIsReady;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility, PowerAbilityBigShot;

private:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void FindArms();
    void DrawPose();
    void GhostDash();
    void Ghost(bool on);
    void Shot();
    // The alpha of every sprite the ghost dash faded, to be put back.
    std::vector<std::pair<Ref<SpriteRenderer>, float>> ghosted_;
};

}  // namespace sk::duel
