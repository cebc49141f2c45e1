// The mind of a computer fighter, on its "_BodyMain" beside Controll: it picks the nearest other
// fighter, draws actions at random intervals set by its difficulty, fetches a weapon when it has
// none, walks, charges and circles its target on a rotating arm (BotMovePivot) so that the
// weapon on its cord does the hitting, and may throw its weapon from afar.
#pragma once
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk {
class Rigidbody2D;
}

namespace sk::arena {

class Controll;

class BOT final : public Component {
public:
    // One row of the difficulty table.
    struct Difficulty {
        int rndActionMin, rndActionMax;       // actions drawn from [min, max)
        float atkActionDelay, moveActionDelay;  // seconds, upper bounds of the action times
    };
    static constexpr int kMaxDifficult = 10;
    static constexpr int kSeekWeapon = -100;  // the action of a disarmed bot
    // The difficulty row `d` (0..10), or null outside the table.
    static const Difficulty* DifficultyRow(int d);
    // Limits a direction so that neither component leaves [-1, 1], x first, then y.
    static Vec2 LimitWay(Vec2 v);

    int Difficult = 0;                  // 0..10, set per object or by the tuning before Start
    std::string movePivotTemplate = "botMovePivot";  // template of the rotating arm
    Ref<GameObject> movePivot;          // this bot's own arm, made on start
    bool CanDropWeapon = false;         // allows throws at range
    Ref<GameObject> targetPlayer;       // the body being fought
    std::vector<Ref<GameObject>> players;  // the fighter list of MainConfig
    Ref<GameObject> pivotMove;          // the arm's end point the bot steers toward
    int skinNum = 0;                    // above 0: the skin applied on start
    float distance = 0;                 // to targetPlayer, refreshed three times a second
    Vec2 wayPos;                        // steering direction, each component in [-1, 1]
    int action = 0;                     // kSeekWeapon, idle (< 0, 2..4), walk (1), attack (0)
    float timerDist = 0, timerAction = 0, timerWeapon = 0;  // seconds
    Vec2 oldPos;                        // position when the action began
    float oldPosTimer = 0;              // seconds to the next stuck check
    int rndActionMin = 0, rndActionMax = 0;
    float atkActionDelay = 0, moveActionDelay = 0;
    int rndDropHit = 10;                // 0: this attack may end in a throw
    Ref<GameObject> targetWeapon;       // the free weapon being sought
    Ref<Rigidbody2D> rb2D;

    void SetBotDifficult(int dif);      // Difficult = dif and, within 0..10, its table row
    void FindTarget();                  // the nearest other fighter; ties keep the earlier entry
    void FindFreeWeapon();              // a weapon tagged "WeaponFree" to walk to
    void WeaponToTarget();              // throws the held weapon at a target 22 or more away
    void MoveCharacter(Vec2 move);      // steers like the joystick; nothing while stunned

    const MessageTable* messages() const override;  // "SetBotDifficult", "FindTarget", ...

private:
    void Start() override;
    void Update() override;
    Controll* control() const;
    bool HoldsWeapon() const;
    void SetMass(float m);
    std::vector<GameObject*> freeWeapons_;  // FindFreeWeapon's list, kept from call to call
};

}  // namespace sk::arena
