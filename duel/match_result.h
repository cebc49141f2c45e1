// A match: rounds follow each other until one side has won the match's number of rounds (first
// to 3, first to 5), or for ever when the match is endless. A won match ends on the result card:
// both scores, REMATCH (the same duel from 0 - 0) and DUEL MENU.
#pragma once
#include <array>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Text;
class Transform;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;

namespace match {
// The lengths the duel menu offers, in its order; 0 is endless.
inline constexpr std::array<int, 3> kLengths{0, 3, 5};
std::string Caption(int length);        // "Match: first to 3", "Match: endless"
int Next(int length, int by);           // the length after `length` in the menu's cycle
// Whether the manager's counters have decided its match (never in survival or an endless match).
bool Decided(const BattleGameManager* m);
// A decided match's winner: +1 the left side, -1 the right side, 0 none yet.
int Winner(const BattleGameManager* m);
// The card's title for a decided match: "You win the match!", "Player 2 wins the match!", ….
std::string Title(bool onePlayer, bool leftWon);
// What follows a round's end: the arena reloads for the next round, or the result card shows.
void NextRound();
}  // namespace match

// The result card of the arena (object "MatchResult"), made when a match is decided.
class MatchResult final : public Component {
public:
    static constexpr const char* kObjectName = "MatchResult";
    Ref<GameObject> card;                // the card's root, inactive while the match goes on
    Ref<Text> title, scoreLeft, scoreRight;

    void Show();
    void Rematch();     // the same duel again, the counters from zero
    void DuelMenu();    // back to the duel menu

    static MatchResult* Find();
};

// Places the result card, hidden, on a canvas of its own over the arena's interface.
MatchResult* PlaceMatchResult();

}  // namespace sk::duel
