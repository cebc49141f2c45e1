// Leg stepping: each leg swings one way, the other leg the other way, and the two swap once each
// has passed 45 degrees on its side while the fighter is pushed sideways. The foot's knee
// limits follow the walk input, so the lower leg trails behind the step.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class HingeJoint2D;
class Rigidbody2D;
}  // namespace sk

namespace sk::duel {

class PlayerDirection;

class Jambe final : public Component {
public:
    Ref<Rigidbody2D> rb;            // the leg part that is turned
    Ref<GameObject> jambe2;         // the other leg
    Ref<Jambe> autrejambe;
    Ref<GameObject> pied;           // this leg's foot: its hinge limits are set here
    Ref<GameObject> DirectionBras;  // the fighter's arm tip
    Ref<PlayerDirection> BrasMove;
    Vec2 WeaponMoove;               // extra walk input written by some weapons (x is used)
    float revSpeed = 400;           // swing speed, degrees per second
    float direction = 1;            // +1 or -1: the swing of the next step
    int state = 1;                  // 1 or 2: which way this leg is swinging
    int time = 0;                   // physics steps since the last state change
    float anglejambe = 0;           // this leg's hinge angle at the start of the step, clockwise

    // One step of the leg's state machine with walk inputs x (the aim) and w (a weapon's), the
    // own hinge angle and the other leg; returns the foot's knee limits for this step. Angles and
    // limits are clockwise degrees.
    struct KneeLimits {
        float min, max;
    };
    KneeLimits Step(float x, float w, float ownAngle, Jambe* other);

private:
    void Start() override;
    void FixedUpdate() override;
    Ref<HingeJoint2D> hinge, footHinge;
};

}  // namespace sk::duel
