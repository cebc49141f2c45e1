// The boots: a pair worn on the feet, one component on each boot, both on their side's special
// layer (the out-of-bounds zones tell a boot part by this component, so a fighter whose boots
// touch a zone loses the round even though the boots are not body parts). They make the legs
// swing faster; the ultimate is a leap, the trail turns white, and the next contact of a boot
// within the cooldown sets off a blast there.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class CircleCollider2D;
class Joystick;
class ParticleSystem;
class PointEffector2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class Jambe;
class PlayerDirection;

class Boot final : public Component {
public:
    static constexpr int kCooldown = 200;
    static constexpr float kLeap = 75;               // the impulse up on each boot
    static constexpr float kLegSpeed = 2000;         // the legs' swing, degrees per second
    static constexpr float kKnockBackForce = 1045, kKnockBackRadius = 1.61f;

    bool PlayerOneOrTwo = false;
    bool IsBlue = true;
    bool MainBoot = true;                            // the first of the pair: sounds and count
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Jambe> vite, vite2;                          // the two legs
    Ref<Rigidbody2D> rb;
    Ref<GameObject> YOYO;                            // the trail's object
    Ref<ParticleSystem> TrailYOYO;
    Ref<GameObject> ExplosionYoyo;                   // the blast
    bool GoOn = false;                               // the next contact explodes
    Vec2 YoyoMoove, YoyoPower;
    int Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<SpriteRenderer> ImageIsReady;                // the display's gauge
    Ref<PointEffector2D> KnockBack;
    Ref<CircleCollider2D> KnockBackTaille;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility, PowerAbilityExplosion;

    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void Start() override;
    void FixedUpdate() override;
    void TrailColor(bool white);
};

}  // namespace sk::duel
