// The saw: a long blade on a handle, swung by the arm (`Bras`). Its ultimate makes the blade
// five times longer (every child of the saw but the saw itself grows along its length) for 85
// steps.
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

class SCi final : public Component {
public:
    static constexpr int kCooldown = 220, kShortAgainAt = 135;
    static constexpr float kGrowth = 5;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> Bras;                            // the arm the saw is swung by
    Ref<SpriteRenderer> symboleUlt, ImageIsReady;
    Vec2 direction, Power;
    float maniment = 60;
    int Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

private:
    void Start() override;
    void FixedUpdate() override;
    void Stretch(float factor);
};

}  // namespace sk::duel
