// The throwing stars: a star held in the hand and pulled towards the aim. Its ultimate comes in
// a cycle of four: three releases each throw a spinning star along the aim (55 steps apart), the
// fourth is the invisible dash: the fighter vanishes (every sprite clear, the body intangible,
// the held star's collider off), is flung along the aim and steered twenty times harder for 118
// steps, then shows again. The star mark on the weapon says a throw is next, the flame mark the
// dash.
#pragma once
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class Collider2D;
class Joystick;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class Shuriken final : public Component {
public:
    static constexpr int kThrows = 3, kThrowCooldown = 55;
    static constexpr float kThrowImpulse = 21;
    static constexpr int kTorqueFrom = -200, kTorqueTo = 200;   // a random integer torque, upper bound excluded
    static constexpr int kDashSteps = 120, kDashCooldown = 125, kBackAt = 2;
    static constexpr float kDashImpulse = 50, kDashHandling = 20;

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
    Ref<GameObject> Montagne;                      // the thrown star
    int NumberShuriken = 0;                        // stars thrown in this cycle
    Ref<GameObject> fire;                          // the dash's flame
    int FireCooldown = 0;                          // steps of the dash left
    Ref<GameObject> symboleUlt;                    // shown when a throw is ready
    Ref<GameObject> FireCooldownIndic;             // shown when the dash is ready
    Ref<GameObject> PlayerParent;                  // the fighter's root
    Ref<Collider2D> ownCollider;                   // the held star's collider
    Ref<SpriteRenderer> ImageIsReady;              // the HUD gauge of this side
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility, PowerAbilityUltime;

    bool dashing() const { return FireCooldown > kBackAt; }

private:
    void Start() override;
    void FixedUpdate() override;
    void Throw();
    void Dash();
    void Back();
    void Vanish(bool on);

    std::vector<std::pair<Ref<SpriteRenderer>, float>> faded_;  // the sprites the dash cleared, and their alphas
};

}  // namespace sk::duel
