// The boxing gloves: one glove on each hand, this component on the weapon hand's glove. While
// the feet count as grounded the other hand jabs along the aim. The ultimate is a rocket dash
// along the aim for 29 steps, both gloves pulling the fighter with jet flames behind them; then
// both gloves fly off as punches along the dash and come back to the hands 39 steps later. The
// aim of the ultimate is held from the release until the punches are out.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class CircleCollider2D;
class HingeJoint2D;
class Joystick;
class PointEffector2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class Gauntlet final : public Component {
public:
    static constexpr int kCooldown = 239, kUltTime = 150;
    static constexpr int kDashAbove = 121;           // the dash runs while UltTime was above this
    static constexpr int kAimHeldFrom = 120;         // power is frozen while UltTime is at least this
    static constexpr int kPunchAt = 119, kGlovesBackAt = 80;
    static constexpr float kPunchImpulse = 25;
    static constexpr float kKnockBackForce = 1060, kKnockBackRadius = 1.1f;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer, Directionplayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;                              // this glove
    Ref<GameObject> AutreGloves;                      // the other glove
    Ref<Rigidbody2D> AutreMain;                       // the other hand
    float speed = 25, speedMain = 10;
    int UltTime = 0;
    Ref<SpriteRenderer> imageGant, autreImageGant;    // the marks on both gloves
    Ref<GameObject> Propulse1, Propulse2;             // the jet flames
    Ref<GameObject> PunchJet1, PunchJet2;             // the flying punches
    Ref<HingeJoint2D> BoomGrab;
    Ref<GameObject> Look, AutreLook;                  // what is drawn of each glove
    Vec2 direction, power;
    int Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<SpriteRenderer> ImageIsReady;                 // the display's gauge
    Ref<PointEffector2D> KnockBack;
    Ref<CircleCollider2D> KnockBackTaille;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    bool glovesShown() const;

private:
    void Start() override;
    void FixedUpdate() override;
    void Marks(Color c);
    void ShowGloves(bool on);
    void Punch(GameObject* jet, const GameObject* from);
};

}  // namespace sk::duel
