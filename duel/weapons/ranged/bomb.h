// The bomb thrower: a round bomb held in the hand, pulled towards the aim. It has no ordinary
// shot; its ultimate, every 90 steps, throws the next bomb of its pool along the aim with a
// spin. The thrown bomb's fuse runs out on its own (sooner after each knock) and it bursts.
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

class bomb final : public Component {
public:
    static constexpr int kUltimateCooldown = 90;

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
    std::vector<Ref<GameObject>> SuperBullet;     // the bombs
    float Speed = 1;                              // throw impulse (world axes); the spin is twice it
    float speed = 2;                              // the thrower's own move
    Ref<SpriteRenderer> gunsprite;                // the bomb in hand: black when ready, white cooling
    Ref<SpriteRenderer> ImageIsReady;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

private:
    void Start() override;
    void FixedUpdate() override;
    void Throw();
};

}  // namespace sk::duel
