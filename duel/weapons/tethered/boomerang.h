// The boomerang: held on a hinge at the hand (`BoomGrab`) and always drawn back towards it. Its
// ultimate throws it, spinning; it flies out, turns back under the pull and is caught once it has
// flown for more than 20 steps and comes within 5 units of the hand. There is no cooldown: it
// throws again only from the hand. Each fighter holds two, one in each hand, thrown together;
// a hit sends both through the fighters for a moment and flashes where it struck.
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
class WeaponCollisionManager;

class Boomerang final : public Component {
public:
    static constexpr int kCatchAfter = 20;            // steps in flight before it can be caught
    static constexpr float kCatchDistance = 5;
    static constexpr float kMaxSpeed = 50;
    static constexpr float kThrownPush = 13, kThrownDamage = 0.15f;
    // In the hand it strikes lighter than a sword: at nearly the thrown boomerang's damage
    // (0.145) the pair won nine rounds in ten.
    static constexpr float kHeldPush = 11.5f, kHeldDamage = 0.025f;
    static constexpr int kRepearSteps = 20;           // steps a hit lets it pass through the fighters
    static constexpr int kPullAfterFighter = 80, kPullAfterWeapon = 40;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    bool MainBoomerang = true;                        // the one in the weapon hand: sound and count
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<GameObject> bras;                             // the hand
    Ref<Rigidbody2D> rb;
    float speed = 15, retrunspeed = 2;
    Ref<HingeJoint2D> BoomGrab;
    Ref<WeaponCollisionManager> BoomStat;
    float Distance = 0, Veloce = 0;
    Ref<GameObject> AutreBoomerang;
    int InitialLayer = 0;
    int TimeRepear = 0, timeToRetakeBoomerang = 0, timeRecoverBoomerang = 0;
    Ref<GameObject> explosion;                        // the hit flash
    Vec2 direction, power;
    int timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<SpriteRenderer> ImageIsReady;                 // the display's gauge
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    bool inHand() const;
    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void Start() override;
    void FixedUpdate() override;
    void Throw();
    void Catch();
    void SetLayers(int layer);
    void PassThrough();
    void Flash(Vec2 at);
    Vec2 ToHand() const;
};

}  // namespace sk::duel
