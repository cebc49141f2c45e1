// The six-stone gauntlet: its ultimate is one of six stones, drawn at random and shown by the
// crystal's colour: 0 red raises a shield bubble, 1 cyan sends a black hole drifting off that
// pulls the other fighter in, 2 magenta brings the map's meteor shower for a while, 3 green lays a
// slowing field, 4 yellow scrambles every other fighter's aim until the middle of the cooldown,
// 5 orange fires a ray along the aim. The crystal glows while the gauntlet is ready.
#pragma once
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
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
class MeteoreApparition;
class PlayerDirection;

class InfinityGauntlet final : public Component {
public:
    enum Stone { kShield = 0, kBlackHole = 1, kMeteors = 2, kSlow = 3, kConfusion = 4, kRay = 5, kStones = 6 };
    static constexpr int kCooldown = 200;
    static constexpr int kMeteorsUntil = 30;      // the shower stops when the cooldown reaches this
    static constexpr int kConfusionUntil = 100;   // the aims come back when the cooldown reaches this
    static constexpr float kConfusionSpread = 5;  // deviations are drawn in [-5, 5]
    static constexpr float kBlackHoleImpulse = 10, kRayImpulse = 300;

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
    int StatePower = kShield;
    Ref<GameObject> Ralentissement, TrouNoir, Protection, Rayon;
    Ref<MeteoreApparition> MeteorLOL;             // the map's shower; none on the survival course
    Ref<SpriteRenderer> ImageCrystale, ImageReflet;
    Ref<SpriteRenderer> ImageIsReady;             // the display's gauge
    Ref<PlayerDirection> DirCode;                 // its own fighter's aim, spared by the confusion
    float DirxLol = 0, DiryLol = 0;
    bool ChangePlayer = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    static Color StoneColor(int stone);

private:
    void Start() override;
    void FixedUpdate() override;
    void Release();
    void Place(GameObject* effect) const;
    void Confuse(float x, float y);

    int used_ = -1;                                // the stone of the running cooldown
    std::vector<Ref<PlayerDirection>> confused_;   // the aims the confusion holds
};

}  // namespace sk::duel
