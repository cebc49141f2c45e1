// The two-handed spear: held in both hands, the aim pushes the main arm (`Bras`) and pulls the
// other one (`AutreBras`) the opposite way, so the spear levels along the aim. Its ultimate
// throws a spear (`Montagne`) from where the held one is, along the last aim.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class HingeJoint2D;
class Joystick;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class Lancier final : public Component {
public:
    static constexpr int kCooldown = 200;
    static constexpr float kThrow = 25;             // the thrown spear's impulse along the aim

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> Bras, AutreBras;               // the arm tip holding it, the other forearm
    Ref<HingeJoint2D> AutreBrasJoint;               // the other arm's elbow: free while held
    Ref<GameObject> Montagne;                       // the spear it throws
    Ref<SpriteRenderer> symboleUlt, ImageIsReady;
    Vec2 direction, Power;
    float maniment = 70;
    float ReculLance = 25;                          // how hard the other arm pulls back
    int Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

private:
    void Start() override;
    void FixedUpdate() override;
    void Throw();
};

}  // namespace sk::duel
