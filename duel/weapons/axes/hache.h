// The battle axe: a heavy axe swung by the arm (`Bras`), not by its own body. Its ultimate is a
// leap (20 steps up) and a slam (39 steps down, the axe driven into the ground); the axe passes
// to its side's special layer meanwhile. The first touch of the ground during the slam raises the
// eruption there, at most once per use; landing during the leap itself raises nothing.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class Collider2D;
class Joystick;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class Hache final : public Component {
public:
    static constexpr int kCooldown = 270;
    static constexpr int kLeapUntil = 250, kSlamUntil = 210, kLayerBackAt = 150;
    static constexpr int kEruptionFrom = 244;       // no eruption while Cooldown is above this
    static constexpr float kLeap = 1000, kSlam = -300, kAxeSlam = -500, kSideways = 150;

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb, Bras, Corps;               // the axe, the arm it is swung by, the torso
    Ref<GameObject> Montagne;                       // the eruption
    Ref<GameObject> Tranchant;                      // the axe's edge, where the eruption rises
    Ref<SpriteRenderer> symboleUlt, symboleUlt1, symboleUlt2;
    Ref<SpriteRenderer> ImageIsReady;
    Vec2 direction, Power;
    float maniment = 60;
    int Cooldown = 0, timeFirsAtt = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    bool Impact = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    // What a touch of `other` does: the eruption, when the rules allow it.
    void Touch(const GameObject& other);
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Start() override;
    void FixedUpdate() override;
    void Indicators(bool ready);
};

}  // namespace sk::duel
