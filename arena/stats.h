// Life of an arena fighter, on its root: hit points, regeneration, revive, stun from hits,
// the health bar's width, and the death that breaks the ragdoll apart.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class Stats final : public Component {
public:
    static constexpr const char* kHeroName = "HERO";  // the player's fighter root

    float maxHp = 0, hp = 0;           // hit points; the scene gives hp, bonuses add to it
    float stunResist = 0;              // stun x (1 + stunResist); never below -0.8 once hit
    float chanceRevive = 0;            // percent chance to come back at death
    float regenHp = 0;                 // hit points per 5-second tick (less in a long story fight)
    Ref<GameObject> playerHero;        // the hero's body, players[0]
    Ref<GameObject> curPlayer;         // this fighter's "_BodyMain"
    Ref<GameObject> hpBar;             // fill of the attached health bar, or null
    float coefHp = 0;                  // bar width per hit point
    float timerRegen = 0;              // seconds since the last regeneration tick
    int chanceRev = 0;                 // 1 once the revive offer was made this battle
    int sendMetr = 0;                  // 1 once the defeat was reported

    void DoDamage(float d, float stunCoef);
    void RestoreHp(float rest);
    void Revive();
    void AddVelocity(Vec2 velo);       // knock-back impulse
    void DisarmCharacter();
    void SetHpBar(GameObject* hb);
    void SetHpMax();                   // maxHp = hp, bar rescaled to it
    void SetMaxHp();                   // maxHp = hp only
    void StartDeath();

    bool isHero() const;               // the root is "HERO"
    // Stun seconds of a hit: min(d / 10, 2) x stunCoef x (1 + stunResist).
    static float StunSeconds(float d, float stunCoef, float stunResist);

    const MessageTable* messages() const override;  // "SetHpBar", "RestoreHp", "Revive", "StartDeath", ...

private:
    void Start() override;
    void Update() override;
    void UpdateBar();
    void PlayHitSound(float damage);
    std::vector<Transform*> parts_;  // StartDeath's copy of the limbs, given room at start
};

}  // namespace sk::arena
