// The hammer: a heavy head on a handle, swung by its own push towards the aim. Its ultimate is
// the sword's charged dash turned into a spin: a full bar and a release whirl the head round the
// hand, towards the side of the last aim, until the bar runs dry. An emptied bar holds the spin
// still until it is full again. A knock-back aura round the head throws the other fighter off.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class CircleCollider2D;
class Joystick;
class LineRenderer;
class PointEffector2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class Jambe;
class PlayerDirection;

class Hammer final : public Component {
public:
    static constexpr float kFull = -3.4f;
    static constexpr int kRecupSteps = 100;
    static constexpr float kKnockBackForce = 1035, kKnockBackRadius = 1.1f;
    // The bar's sorting layer "Foreground": over the fighters, the weapons and their effects.
    static constexpr int kForegroundOrder = 60;

    Ref<BattleGameManager> SkinChoose, gManag;
    Ref<GameObject> Manager;
    bool PlayerOneOrTwo = false;
    Ref<Joystick> leftJoystick, rightJoystick;
    Vec2 direction;
    Vec2 Powerhit;                                 // twice the last non-zero raw aim: its x picks the spin
    int timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false;
    Ref<Rigidbody2D> rbSword;                      // the head
    Ref<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;
    bool isBlue = true;
    int RecupHit = 0;
    float speed2 = 3000;                           // spin force
    float maniment = 60;
    float Propulsion = 0;
    Color Base;
    bool zeroAtteintGaz = false;
    Ref<GameObject> Gaz;
    Ref<LineRenderer> SwordCharge;
    Ref<GameObject> Jambe1, Jambe2;
    Ref<Jambe> Jambecode1, Jambecode2;
    Ref<PointEffector2D> KnockBack;
    Ref<CircleCollider2D> KnockBackTaille;
    Ref<SpriteRenderer> ImageIsReady;              // the HUD gauge of this side's charge

    void recupstate();
    bool charged() const { return Propulsion <= kFull && !zeroAtteintGaz; }

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace sk::duel
