// The whip: a lash on a rope from the hand, pulled by the aim and by a spring towards a point
// 40 units along the raw aim from the hand (for the computer, whose aim is a quarter long, 10),
// the spring's force growing with the cube of the distance. It has no ultimate: it arms and
// releases like the other weapons, but a release does nothing and it never cools down. A lash
// that meets a weapon is parried like the yo-yo.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class CircleCollider2D;
class Joystick;
class LineRenderer;
class PointEffector2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class fouet final : public Component {
public:
    static constexpr float kReach = 40;
    static constexpr int kAimKeptBelow = 150;
    static constexpr float kKnockBackForce = 1030, kKnockBackRadius = 1.26f;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<GameObject> Bras;                          // the hand
    Ref<Rigidbody2D> rb;                           // the lash
    float speed = 300;
    Ref<SpriteRenderer> TrailYOYO;
    Ref<LineRenderer> filDuYoyo;                   // the rope, four points
    int nbFilCoin = 0;
    Ref<GameObject> PositionCible;                 // where the spring pulls the lash
    Vec2 position;
    Ref<SpriteRenderer> ImageIsReady;
    Vec2 YoyoMoove, YoyoPower;                     // the raw aim, not normalised
    int Cooldown = 0, timeFirsAtt = 0, stopCounter = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<PointEffector2D> KnockBack;
    Ref<CircleCollider2D> KnockBackTaille;

    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
};

}  // namespace sk::duel
