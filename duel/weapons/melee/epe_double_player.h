// The old sword, for two humans on one device: a self-contained blade that reads its own side's
// joystick (the left one for player one, the right one for player two; no computer), moves its
// own body along the aim, dashes on a full charge bar (a slower refill than the sword's) and
// handles its own hits: every touch pushes the struck body, and a clash with a weapon stuns
// the blade for a while. Nothing happens unless `active` is set.
#pragma once
#include <string_view>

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
struct Collision2D;
}  // namespace sk

namespace sk::duel {

class EpeDoublePlayer final : public Component {
public:
    static constexpr float kFull = -3.4f;          // the bar when charged
    static constexpr float kRecharge = 0.3f;       // per tick of recupstate
    static constexpr float kFireFrom = -3.1f;      // a release dashes once the bar is at least this full
    static constexpr float kDrain = 0.07f;         // per dash step
    static constexpr float kArmLength = 0.2f;      // the aim's length that arms the dash
    static constexpr int kRecupSteps = 100;
    static constexpr int kLockedAbove = 29;        // the dash keeps its direction while RecupHit is above this
    static constexpr int kSteerBelow = 31;         // the aim moves the blade while RecupHit is below this
    static constexpr int kStunCap = 70;            // steps a clash may stun the blade

    bool active = false;
    bool PlayerOneOrTwo = false;                   // false: player one, the left joystick
    bool isBlue = true;
    Ref<Joystick> leftJoystick, rightJoystick;
    Vec2 direction, Powerhit;
    int timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false;
    Ref<Rigidbody2D> rbSword, rbautre;             // the blade, the body it struck last
    float speed = 9;                               // the aim's move, units/s
    float speed2 = 14;                             // the dash's
    float chocpower = 3;                           // how hard its touches push
    int RecupHit = 0, choctime = 0;
    float Propulsion = 0;
    Color Base;
    bool zeroAtteintGaz = false;
    Ref<GameObject> Gaz, collision;                // the dash flame, the hit spark
    Ref<LineRenderer> SwordCharge;
    Ref<SpriteRenderer> ImageIsReady;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    void recupstate();
    // The push factor of a touch on a part tagged `tag` at `relativeSpeed` (0 for other tags;
    // a clash with a weapon, "arme", pushes by speed instead).
    static float PushFactor(std::string_view tag, float relativeSpeed);
    void OnCollisionEnter2D(const Collision2D& c) override;

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
    void FixedUpdate() override;
    void DrawBar();
    void ShowSpark(Vec2 at);
};

}  // namespace sk::duel
