// The pickaxe: its ultimate is one of three objects, drawn at random and shown by the logo
// over the handle: 0 throws a lit TNT along the aim, 1 drops a rock beside the pick, 2 sets a
// piston there that punches out along the aim. The next one is drawn only when the cooldown
// ends, so the logo stays hidden while it cools and a dark mark shows the cooling.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class Joystick;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class Pioche final : public Component {
public:
    enum Choice { kTnt = 0, kRock = 1, kPiston = 2, kChoices = 3 };
    static constexpr int kCooldown = 150;
    static constexpr float kTntImpulse = 4;
    static constexpr float kAside = -2;           // the rock and the piston appear this far along the pick's x

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;
    Vec2 direction, Power;
    float maniment = 60;
    int Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    int StatePower = kTnt;
    Ref<GameObject> Tnt, Rock, Piston;
    float aside = kAside;                         // the right fighter's pick is a mirror image: +2
    Ref<GameObject> Logo, TntLogo, RockLogo, PistonLogo;
    Ref<GameObject> symboleUlt;                   // the cooling mark
    Ref<SpriteRenderer> ImageIsReady;             // the display's gauge
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

private:
    void Start() override;
    void FixedUpdate() override;
    void Release();
    void Draw();
    GameObject* ChoiceLogo(int choice) const;
};

}  // namespace sk::duel
