// The spin wheel (on "400.Ruletka"): a spin draws and stores its prize at once (a quit during the
// show loses nothing), turns the wheel "spinCircle" fast for 2.5 seconds, then sets it to rest
// inside that prize's sector and shows it for 2.5 seconds while "blockBottons" keeps the menu's
// other buttons from being pressed. The free spin is offered once the moment stored in "spine"
// has passed.
#pragma once
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/services/clock.h"

namespace sk::menu {

class Spin final : public Component {
public:
    static constexpr const char* kObjectName = "400.Ruletka";
    static constexpr float kSpinSeconds = 2.5f, kShowSeconds = 2.5f;
    static constexpr float kTurnSpeed = 1500;   // degrees per second while spinning

    // One row of the prize table: what it pays and the wheel angles (degrees) of its sector.
    struct Prize {
        const char* key;       // profile key paid ("gold" through SetGoldGem)
        int amount;
        int angleFrom, angleTo;  // inclusive
        const char* caption;   // what the player is told
    };
    static const Prize& PrizeOf(int prize);   // 0..7
    static constexpr int kPrizes = 8;
    static int DrawPrize();                   // by the wheel's odds: 0 once in 192 spins
    static int SectorOf(float angle);         // the prize whose sector holds `angle`, or -1

    // "spine"'s moment text ("yyMMddHHmmssmm": year, month, day, hour, minute, second, minute).
    static std::string MomentText(const LocalDateTime& t);
    static std::optional<LocalDateTime> ParseMoment(const std::string& text);

    float timer = 0, timer2 = 0;
    std::string EffectSpin = "EffectSpin";    // effect template spawned when the wheel stops
    Ref<GameObject> spinCircle;               // "spinCircle", the wheel
    int prize = -1;                           // the last prize paid
    int restAngle = 0;                        // where the wheel stops for it, degrees

    void DoSpin();
    void SelectPrize();                       // draws the prize and pays it

    const MessageTable* messages() const override;

private:
    void Start() override;
    void Update() override;
    void ShowPrize();                         // the wheel stops on the prize already paid
    static void Move(const char* name, Vec2 by);
    static void Place(const char* name, Vec2 local);
};

}  // namespace sk::menu
