// The grappling hook: a hook swung in the hand (`GrabStatic`) and, on the ultimate, fired along
// the aim on a rope (this object, `GrabShoot`). A hook that strikes the scenery, a prop, a
// weapon or a fighter latches for `Distance` (rounded) × 100 steps and reels its wielder in, the
// hand pulled along the rope; it comes back to the hand when its flight runs out (60 steps, or
// 200 once it struck), when the hand is within 2 units of it, or when it touches an untagged
// object. There is no cooldown: the hook must be back in the hand to fire again, and a release
// while it is out only waits, cleared by a timed or untagged return.
#pragma once
#include "platform/audio/audio_clip.h"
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
class PlayerDirection;

class grappin final : public Component {
public:
    static constexpr int kFlightSteps = 60, kStruckSteps = 200;
    static constexpr int kLatchStepsPerUnit = 100;
    static constexpr float kShot = 1.2f;
    static constexpr float kBackWithin = 2, kHookReelBeyond = 5, kHookReel = 0.25f;
    static constexpr float kFlightDrag = 0, kFlightAngularDrag = 1, kLatchDrag = 100, kLatchAngularDrag = 50;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> bras;                         // the hand
    Ref<LineRenderer> filDuGrappin;                // the rope
    Ref<Rigidbody2D> rb;                           // the flying hook
    // Negative: a latched hook shortens its rope (the hand is reeled towards the hook), and the
    // aim's small pull on a flying hook works against the aim.
    float speed = -12;
    float shoot = 10;
    Ref<GameObject> GrabStatic;                    // the hook in the hand
    Ref<GameObject> GrabShoot;                     // the hook in flight
    int GrabCount = 0, timeGrab = 0;
    bool isGrab = true;
    float Distance = 0;
    float maniment = 60;
    int Cooldown = 0, timeFirsAtt = 0;
    Vec2 direction, power;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<SpriteRenderer> ImageIsReady;              // the display's ready gauge
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    // What a contact with `other` does to the hook in flight.
    void Touch(const GameObject& other);
    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override { DrawRope(); }
    void DrawRope();
    void Fire();
    void Reel();
    void BackToHand();
    void BackToHandAtRest();
    void PointRopeAtHook();
    Vec2 Hand() const;
    Vec2 Hook() const;
};

}  // namespace sk::duel
