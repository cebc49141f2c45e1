// The computer fighters' templates: the rotating arm that steers a bot, the off-screen arrow,
// and the bots themselves (a fighter with a BOT mind and, when asked, one of the three tunings),
// including the survival opponent template "survivalBot".
#pragma once
#include "arena/content/fighter_template.h"
#include "platform/core/math.h"

namespace sk {
class GameObject;
class Transform;
}

namespace sk::arena {

class BOT;

constexpr const char* kBotArmTemplate = "botMovePivot";
constexpr const char* kSurvivalBotTemplate = "survivalBot";

// The arm's end, in the arm's frame (+x faces the target). Its length sets the bot's pace,
// length x Controll.speed x 0.2 units/s: about 11.8 at speed 60, just under the player's 12 at
// full stick, so a player can still outrun a charge. With the spin it sets the circling radius,
// pace / spin rate: the common spins of 150-300 degrees/s loop with a radius of 2.2-4.5 units,
// about the reach of the weapon on its cord (2.8 units plus the blade), so a circling bot sweeps
// its weapon through a target it passes. The small sideways part makes each charge curve past
// the target's shoulder instead of running into it, so the trailing weapon swings across it;
// of the offsets tried at this pace, it landed the most hits per minute in test battles.
constexpr Vec2 kArmPivot{0.95f, 0.25f};

// Survival opponents are made from this, before the run's tuning changes them.
FighterSetup SurvivalBotSetup();

enum class BotTuning { None, Multiplayer, Story, Survival };

struct BotSetup {
    int difficulty = 0;              // BOT.Difficult when no tuning sets it
    bool canDropWeapon = false;      // may throw its weapon at range
    BotTuning tuning = BotTuning::None;
    bool mode5 = false;              // multiplayer tuning: a five-fighter battle
    bool noweapon = false;           // tunings: spawn no weapon
    bool arrow = true;               // the off-screen arrow (opponents of the player)
};

// Registers the arm and the survival opponent templates (idempotent).
void RegisterBotTemplates();

// Gives the fighter `root` a BOT mind (and the tuning and arrow `bot` asks for) and returns it.
// Call it in the same build batch as the fighter, or before the next frame.
BOT* AddBotMind(GameObject* root, const BotSetup& bot);

// A fighter steered by a bot: SpawnFighter with AddBotMind, in one build batch.
GameObject* SpawnBot(const FighterSetup& fighter, const BotSetup& bot);

// The off-screen arrow, a child of `body` until it starts.
GameObject* PlaceOffScreenArrow(Transform* body);

}  // namespace sk::arena
