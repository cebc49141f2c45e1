// The opponents of story levels 1 to 16 and of the training room, as one table; from level 17
// on SetBotStoryMode tunes them from the level instead.
#pragma once

namespace sk::arena {

struct StoryOpponent {
    int difficulty = 0;        // BOT.Difficult, 0..10
    int weapon = -1;           // weapon template held from the start; -1 unarmed
    float hp = 100;            // hit points (the look adds none)
    bool canDropWeapon = false;  // may throw at range
};

constexpr int kTrainingRoomLevel = 0;
constexpr int kLastTunedStoryLevel = 16;   // later levels use SetBotStoryMode
constexpr float kLateStoryBaseHp = 60;    // base of the opponents SetBotStoryMode strengthens

// The opponent of story `level` (1..16; 0 the training room; others read as the nearest).
const StoryOpponent& StoryOpponentOf(int level);

// Levels whose opponent has a reserve that enters when it falls (two deaths win the level).
bool StoryLevelHasReserve(int level);
// A reserve level's two opponents share its strength: each gets this share of the row's hp.
constexpr float kReserveHpShare = 0.55f;

}  // namespace sk::arena
