// The portal gun: turned towards the aim by a force ahead of it; its ultimate, every 20 steps,
// fires its two portals in turn. The portals glide to a stop and carry whoever enters one to the
// other (PortalController).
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

class PortalGun final : public Component {
public:
    static constexpr int kUltimateCooldown = 20;
    static constexpr float kAimLever = 5;          // the aiming force acts this far ahead of the gun

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;
    Vec2 direction, Power;
    float maniment = 60;
    int Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<GameObject> SuperBullet1, SuperBullet2;    // the two portals
    Vec2 BulletSpeed;
    float Speed = 1;                               // portal impulse (along the gun's -x)
    float speed = 2;
    int TimePortal = 0;                            // which portal goes next
    Ref<SpriteRenderer> gunsprite;
    Ref<SpriteRenderer> ImageIsReady;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility1, PowerAbility2;

private:
    void Start() override;
    void FixedUpdate() override;
    void FirePortal();
};

}  // namespace sk::duel
