// What both round-end paths share (a fighter falling out, a health bar emptying): the winner's
// text and sound, stopping every out-of-bounds zone, freezing the heads, and what sits under a
// touch on the end screens.
#pragma once
#include <string>

#include "platform/core/math.h"

namespace sk {
class GameObject;
}

namespace sk::duel {

class BattleGameManager;

enum class RoundEnd { Fall, Health, Time };
const char* RoundEndName(RoundEnd how);   // "fall", "health", "time"

// The end text when the fighter `loserRoot` ("Perso" or "Perso 2") lost.
std::string WinnerText(bool onePlayer, bool leftLost);
// Writes the end text into the end message's first child, plays the result sound in a
// one-player duel, then draws the next round's colours.
void CheckWinner(BattleGameManager* manager, GameObject* endMessage, GameObject* loserRoot);
// Stops every out-of-bounds zone and switches its colliders off.
void StopAllZones();
// Whether the round is over: the end message `endMessage` is on screen, by its sprite (a health
// bar ran out) or by its text (a fall, or the clock).
bool EndMessageShown(const GameObject* endMessage);
// Freezes the heads "Tete" and "Tete (3)" (either may be missing).
void FreezeHeads();
// The in-world button (layer 5) under a screen point, through the main camera, or null.
GameObject* ObjectUnderScreenPoint(Vec2 screen);

}  // namespace sk::duel
