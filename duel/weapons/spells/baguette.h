// The magic wand: its ultimate is one of three spells drawn at random and shown beforehand by
// the colour of the sparks at its tip: a bolt (red), a crate (green) or a teleport shot
// (magenta) that takes the wielder to where it flies. Each spell leaves from the tip (`Baguet`)
// and comes from its own pool; a spell whose pool is all in use launches nothing, but the
// cooldown and the next draw happen all the same.
#pragma once
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class Joystick;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;

class Baguette final : public Component {
public:
    static constexpr int kCooldown = 100;
    enum Spell { kBolt = 0, kBox = 1, kTeleport = 2, kSpells = 3 };

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;
    std::vector<Ref<GameObject>> arrow, caisse, Teleportation;  // bolts, crates, teleport shots
    Ref<GameObject> Baguet;                  // the tip the spells leave from, turned to launch along the wand
    Ref<ParticleSystem> TrailBaguette;       // the tip's sparks, in the next spell's colour
    Ref<SpriteRenderer> Etoile;              // the star at the tip, in the same colour while ready
    Ref<SpriteRenderer> ImageIsReady;
    float speed = 10;
    float maniment = 60;
    Vec2 direction, Power;
    int Cooldown = 0, timeFirsAtt = 0, StatePower = 0;
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbilityTeleport, PowerAbilityAttack, PowerAbilityShield;

private:
    void Start() override;
    void FixedUpdate() override;
    void Release();
    void ShowSpell(bool ready);
};

}  // namespace sk::duel
