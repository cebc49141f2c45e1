// The scythe. Its ultimate throws a wide ring (`ObjectEnvoi`, radius 15) around the scythe that
// closes in on it by 0.16 a step for 100 steps, following the scythe, and turns the wielder into
// a ghost (translucent, passing through fighters) for 50 steps.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class CircleCollider2D;
class Joystick;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class Faux final : public Component {
public:
    static constexpr int kCooldown = 370, kRingUntil = 270, kSolidAgainAt = 320;
    static constexpr float kRingRadius = 15, kShrink = 0.16f;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;
    Ref<GameObject> ObjectEnvoi;                      // the ring
    Ref<GameObject> PlayerParent;                     // the wielder's root
    Ref<SpriteRenderer> symboleUlt, ImageIsReady;
    Vec2 direction, Power;
    float maniment = 60;
    int Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    float ringRadius() const;

private:
    void Start() override;
    void FixedUpdate() override;
    void SetRing(float radius);
};

}  // namespace sk::duel
