#include "arena/content/story_tuning.h"

#include <algorithm>

namespace sk::arena {

namespace {
// Shaped for a newcomer's first hour. Level 1 is an opponent that mostly dithers (difficulty 0
// idles or wanders on six turns of eight), swings the lightest club and falls to four or five
// ordinary hits, so the first fight teaches the swing rather than punishes the lack of it. From
// there every level adds one step of one kind, never all at once: the difficulty climbs one
// notch about every second level (3 and 4 attack in short bursts, 7 and up mostly attack), the
// weapon moves one template up the plain tier every level, and hit points grow by 8 to 10 a
// level, so no level is a wall and each is a little harder than the last. Level 16 ends just
// below where the level-17 tuning begins (difficulty 9-10, weapons 14 to 17, some 75 hit
// points), so the curve runs on without a jump. Throws come in at level 9, when the player
// has learnt to close in. The training room's dummies carry nothing: they wander after the
// weapons about, moving targets that hurt only if they get hold of a dropped weapon.
const StoryOpponent kTable[] = {
    //  diff weapon  hp    throws
    {0, -1, 100, false}, // training room
    {0, 0, 60, false},   // 1
    {1, 0, 68, false},   // 2
    {1, 1, 76, false},   // 3
    {2, 2, 84, false},   // 4  (reserve)
    {2, 3, 92, false},   // 5
    {3, 4, 100, false},  // 6
    {3, 5, 108, false},  // 7
    {4, 6, 116, false},  // 8  (reserve)
    {4, 7, 124, true},   // 9
    {5, 8, 132, true},   // 10
    {6, 9, 140, true},   // 11
    {7, 10, 150, true},  // 12 (reserve)
    {7, 11, 160, true},  // 13
    {8, 12, 170, true},  // 14
    {9, 13, 180, true},  // 15
    {9, 14, 190, true},  // 16 (reserve)
};
constexpr int kRows = sizeof(kTable) / sizeof(kTable[0]);
}  // namespace

const StoryOpponent& StoryOpponentOf(int level) { return kTable[std::clamp(level, 0, kRows - 1)]; }

bool StoryLevelHasReserve(int level) { return level >= 4 && level % 4 == 0; }

}  // namespace sk::arena
