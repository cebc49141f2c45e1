// The paintbrush: swung by the previous step's aim; its ultimate, every 225 steps, flings the ink
// blob (`Encre`) the way the stick last pointed, to link a body, set as a bar or become a box.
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

class Pinceau final : public Component {
public:
    static constexpr int kUltimateCooldown = 225;
    static constexpr int kAimKeptBelow = 150;      // the flick's direction follows the aim while Cooldown is below
    static constexpr float kFlingImpulse = 140;

    bool PlayerOneOrTwo = false;
    bool IsBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;
    Vec2 direction, Power;
    Vec2 YoyoMoove, YoyoPower;
    float speed = 60;
    float yoyoPower = 0;
    int Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<GameObject> Encre;                         // the ink blob
    Ref<SpriteRenderer> ImageIsReady;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

private:
    void Start() override;
    void FixedUpdate() override;
    void Fling();
};

}  // namespace sk::duel
