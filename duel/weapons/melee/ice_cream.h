// The ice-cream cone. Its ultimate launches the scoop (`Montagne`) out of the cone; the cone's
// scoop mark shows the side's colour while it is ready (cyan on the left, red on the right)
// and white while it cools down.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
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

class IceCream final : public Component {
public:
    static constexpr int kCooldown = 150;
    static constexpr float kLaunch = 30;              // the scoop's impulse, out of the cone

    static Color ReadyColor(bool isBlue) { return isBlue ? Color(0, 1, 1, 1) : Color(1, 0, 0, 1); }

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;
    Ref<GameObject> Montagne;                         // the scoop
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
};

}  // namespace sk::duel
