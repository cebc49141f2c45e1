// How the command line shapes the duels of this run (forced map, computer levels, autoplay,
// rounds to play headless), and what the run's duel manager counted so far.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace sk::duel {

struct DuelLaunch {
    bool autoplay = false;   // the computer steers both fighters
    static constexpr int kMenuMap = -2;
    int map = kMenuMap;      // forced map index (-1: the survival course), or kMenuMap for the menu's choice
    int aiLeft = -1;         // level of the left fighter's computer opponent, -1: the menu's
    int aiRight = -1;        // and of the right one's
    int rounds = 1;          // rounds a headless duel plays before it stops
    int weaponLeft = -1;     // forced weapon code of the left fighter (0: random), -1: the menu's
    int weaponRight = -1;    // and of the right one
    int accessoryLeft = -1;  // accessory number the left fighter wears if unlocked, -1: the menu's
    int accessoryRight = -1; // and the right one
    int practice = -1;       // the practice duel's weapon (1..), both fighters human; -1: the menu's
    bool controlsCard = false;  // a profile's first duel of each kind opens on its controls card
    int matchLength = -1;    // rounds a side needs to take the match (0: endless), -1: the menu's
    std::vector<int> maps{}; // when not empty, a random map is drawn from these indexes only
};

// Takes effect for duel managers made from now on (a process-wide setting, like autoplay).
void SetDuelLaunch(const DuelLaunch& launch);
const DuelLaunch& Launch();

struct DuelTally {
    bool started = false;    // a duel manager exists in this run
    int rounds = 0, leftWins = 0, rightWins = 0;
    std::vector<float> roundSeconds;
    std::vector<std::string> roundEnds;   // "fall", "health" or "time", one per round
    std::vector<int> roundMaps;           // the map index of each round
    std::vector<int> roundWinners;        // 1 the left fighter, -1 the right one, 0 nobody
    std::vector<std::array<int, 2>> roundUltimates;  // the left and right fighters' ultimates in each round
    int leftUltimates = 0, rightUltimates = 0;  // ultimates each fighter fired, all rounds
    int portalCarries = 0, portalPasses = 0;    // fighters / weapon pieces carried by portals
    int axeThrows = 0, axeReturns = 0;          // electric axes thrown / caught back
    int practice = 0;        // the practice weapon both fighters hold, 0: a duel of slot weapons
    bool survival = false;   // a survival run: the three fields below are its own
    float survivalScore = 0, survivalSeconds = 0;
    int knockouts = 0;
};
DuelTally CurrentTally();
// CurrentTally().rounds without the copies: for a check made every frame.
int RoundsPlayed();
// Whether a won match's result card is up (never in an endless match).
bool MatchDecided();

}  // namespace sk::duel
