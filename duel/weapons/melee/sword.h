// The sword: a blade in the fighter's hand, steered by the arm alone. Its ultimate is a dash
// along the last aim, fuelled by the charge bar drawn along the blade: a full bar (-3.4) and a
// release send the sword (and the fighter behind it) forward until the bar runs dry; the bar
// refills by 0.35 every 0.4 s once the dash and its recovery are over.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class Joystick;
class LineRenderer;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class Jambe;
class PlayerDirection;

class Sword final : public Component {
public:
    static constexpr float kFull = -3.4f;          // the bar when charged
    static constexpr int kRecupSteps = 100;        // dash and recovery

    Ref<BattleGameManager> SkinChoose, gManag;
    Ref<GameObject> Manager;
    bool PlayerOneOrTwo = false;                   // false: the left, blue fighter
    Ref<Joystick> leftJoystick, rightJoystick;
    Vec2 direction;                                // this step's aim, unit or zero
    Vec2 Powerhit;                                 // twice the last non-zero raw aim: the dash vector
    int timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false;
    Ref<Rigidbody2D> rbSword;
    Ref<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;
    bool isBlue = true;
    int RecupHit = 0;                              // dash and recovery steps left
    float speed2 = 12;                             // dash speed
    float Propulsion = 0;                          // the charge bar: 0 empty, -3.4 full
    Color Base;                                    // the bar's colour when charged
    bool zeroAtteintGaz = false;                   // emptied by a dash, not refilled yet
    Ref<GameObject> Gaz;                           // the dash flame
    Ref<LineRenderer> SwordCharge;                 // the charge bar, second point at (0, Propulsion)
    Ref<GameObject> Jambe1, Jambe2;
    Ref<Jambe> Jambecode1, Jambecode2;
    Ref<SpriteRenderer> ImageIsReady;              // the HUD gauge of this side's charge

    void recupstate();
    // Whether the next release dashes.
    bool charged() const { return Propulsion <= kFull && !zeroAtteintGaz; }

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace sk::duel
