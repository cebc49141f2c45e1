// The katana: a long blade pulled towards the aim. Its ultimate sets the blade on fire: for 148
// steps the flame runs along it and the blade answers the stick ten times harder; its mark
// shows faint white meanwhile, white once the flame is out, and the side colour when ready.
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

class katana final : public Component {
public:
    static constexpr int kFireSteps = 150, kCooldown = 375, kOutAt = 2;
    static constexpr float kFireHandling = 10;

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
    Ref<GameObject> fire;                          // the flame along the blade
    int FireCooldown = 0;                          // steps of fire left
    Ref<SpriteRenderer> symboleUlt;                // the mark on the guard
    Ref<SpriteRenderer> ImageIsReady;              // the HUD gauge of this side
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    bool burning() const { return FireCooldown > kOutAt; }

private:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace sk::duel
