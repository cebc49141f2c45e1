// The guitar: its ultimate is one of three, drawn at random and shown beforehand by the colour of
// its mark (`symboleUlt`): a laser (red) along the neck that locks the guitar's aim for 78
// steps, an updraft (green) that throws the other fighter up, or a cloud of notes (magenta)
// that stays where it was played and strikes whoever comes close. The laser and the updraft
// follow the guitar while `Cooldown` is above 60.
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

class Guitarre final : public Component {
public:
    static constexpr int kCooldown = 150, kFollowAbove = 60, kLaserBlock = 80;
    static constexpr float kLaserTurn = -90;
    enum Spell { kLaser = 0, kUpdraft = 1, kNotes = 2, kSpells = 3 };

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;
    Ref<GameObject> Laser, UpSouffle, RandomAttackNote;
    Ref<SpriteRenderer> symboleUlt;
    Ref<SpriteRenderer> ImageIsReady;
    float maniment = 60;
    Vec2 direction, Power;
    int Cooldown = 0, timeFirsAtt = 0, StatePower = 0, CountLaserBlock = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbilityMONTE, PowerAbilitySTAGNE, PowerAbilityATTACK;

private:
    void Start() override;
    void FixedUpdate() override;
    void Release();
    void Follow();
};

}  // namespace sk::duel
