// The knife: a short blade moved by the hand alone. Its ultimate is a run of three slashes: each
// release throws the blade's slice along the last aim, and the slice brings its wielder to it
// (halfway beyond it, 8 steps later), a trail streaking from where the slash began to where
// the knife goes. A release while the slice still flies counts as a slash but throws nothing.
// The slashes come 20 steps apart; after the third the knife rests 250 steps, its blade white.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class CircleCollider2D;
class Joystick;
class LineRenderer;
class PointEffector2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class Knife final : public Component {
public:
    static constexpr int kSlashCooldown = 20, kRestCooldown = 250, kSlashes = 3;
    static constexpr int kRecordBelow = 150;       // the aim is kept for the slice only while Cooldown is below this
    static constexpr float kSliceImpulse = 50;
    static constexpr int kTrailSteps = 30;
    static constexpr float kEndShrink = 0.05f, kStartShrink = 0.051f, kTrailGoneBelow = 0.1f;
    static constexpr float kKnockBackForce = 1006, kKnockBackRadius = 1.2f;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Vec2 YoyoMoove, YoyoPower;                     // the aim, and its last non-zero value
    int numberOfUlt = 0;                           // slashes of the current run
    Ref<LineRenderer> TraceKnife;                  // the slash trail
    int timeSlach = 0;                             // steps the trail's end still follows the knife
    Ref<GameObject> SliceKnife;                    // the thrown slice
    Ref<SpriteRenderer> ImageIsReady;              // the knife's own sprite
    Ref<SpriteRenderer> Gauge;                     // the HUD gauge of this side
    Ref<PointEffector2D> KnockBack;
    Ref<CircleCollider2D> KnockBackTaille;
    int Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

private:
    void Start() override;
    void FixedUpdate() override;
    void Slash();
    void Trail();
};

}  // namespace sk::duel
