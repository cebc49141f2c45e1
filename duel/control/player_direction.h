// The aim of a duel fighter, on the tip of its weapon arm: a joystick (or the computer's
// choice) becomes a unit direction that drags the tip, walks the legs and aims the weapon.
// Holding the stick up charges a jump, holding it down a shield. The computer opponent takes
// a weighted random decision every half second, its weights scaled by its AI level.
#pragma once
#include <array>
#include <string>

#include "duel/control/ai_skill.h"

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

// The computer's choice weights for an AI level (non-negative for levels 0 to 9).
struct AiWeights {
    int Cherche, Random, Shield, Jump, Ability, Rienfaire;
    static AiWeights ForLevel(int level);
    // Below level 4 the computer neither fires nor shields; up to 6 it does not shield.
    void Restrict(int level);
    int total() const { return Cherche + Random + Shield + Jump + Rienfaire; }
};

class PlayerDirection final : public Component {
public:
    static constexpr int kChargeSteps = 45;       // steps of holding to jump or shield
    static constexpr float kJumpImpulse = 175;
    static constexpr int kShieldRest = 100;        // quiet steps that restore the shield
    static constexpr int kShieldLifetime = 140;    // the restored shield's steps and size
    static constexpr float kShieldSize = 6;

    Ref<BattleGameManager> SkinChoose, gManag;
    Vec2 direction;                   // this step's aim: unit length or zero
    float speed = 30;                 // tip speed, units per second
    Ref<Rigidbody2D> rb;
    Ref<Joystick> leftJoystick, rightJoystick;
    bool PlayerOneOrTwo = false;      // false: the left fighter
    bool AI = false;
    bool AiMaster = false;            // always computer-driven
    bool IsHuman = true;              // full controls and the weighted computer opponent
    float Devx = 0, Devy = 0;         // deviation added to the aim before normalising
    int PowerWeapon = 0;              // simple mode: steps of zero raw aim still to come
    float stunBras = 0;               // the tip holds still while above 1
    Ref<Rigidbody2D> RelativeCorpsPoint;  // the body that jumps and carries the shield
    int Level = 0;
    float DirectionHaut = 1;          // 1 while upward aim is allowed
    int ColTime = 0;                  // steps the feet still count as recently grounded
    int AiSuivrePlayer = 0;           // two-player survival: 0 chases "Corps", 1 "Corps d"
    int AbilityControl = 0;           // charge of the jump or shield
    int timeShield = 0;               // steps the body is still held by the shield
    Ref<GameObject> Shield;
    Ref<SpriteRenderer> AbilityBarre; // the charge bar
    float lol = 0;                    // charge fraction shown
    int ShieldIntensity = 40;         // steps since the shield was last used
    float PauseCherche = 1;           // 0: the tip is held this half second
    float ability = 1;                // 0 for one step when the computer fires its ultimate
    int R_Cherche = 0, R_Random = 0, R_Shield = 0, R_Jump = 0, R_Ability = 0, R_Rienfaire = 0;
    Ref<AudioSource> source;
    AudioClipPtr PowerJump, PowerBlock;

    // The object the computer chases: the other fighter's upper torso.
    std::string Cible() const;
    // One decision of the computer opponent (every 0.5 s).
    void Decide();
    // What the weighted computer opponent adds to its weights at its level (set on start).
    AiSkill skill = AiSkill::ForLevel(0);
    // Its fire chance after a chase, in 0..100: the weight `R_Ability`, raised for a weapon that
    // hurts only through its ultimate and as a long round drags on (`seconds` into it).
    int FireChance(AiStyle style, float seconds) const;

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
    void FixedUpdate() override;
    Vec2 RawAim(int powerWeaponBefore);
    void Charge();
    void ShowBar(float fraction);
    void RaiseShield();
    void Jump();
    bool weighted_ = false;           // the first weighted decision restricts the weights
    Vec2 lastRaw_;                    // the computer keeps its aim when it has nobody to chase
    // The weighted computer's play beyond its weights: where it saw its target over the last
    // steps (it aims at an old sight), this half second's miss, the steps spent locked together
    // with the other fighter, and whether it is breaking off this half second.
    static constexpr int kSightSteps = 32;
    std::array<Vec2, kSightSteps> sights_{};
    int sightCount_ = 0;
    float aimMiss_ = 0;
    int clinch_ = 0;
    bool breakOff_ = false;
    bool fireWhenNear_ = false;       // the ultimate waits for the target to come within reach
    int resumeIn_ = 0;                // steps before the computer goes back to the chase
    int weapon_ = 0;                  // the code the fighter holds, once known
    bool Skilled() const { return AI && IsHuman; }
    Vec2 Sighted(Vec2 now);
    AiStyle Style();
    Ref<GameObject> target_;          // the object Cible() named when last looked up
};

}  // namespace sk::duel
