// The duel arena's interface: the two joysticks (each on its half of the screen, WASD or pad 1
// for the left one, the arrow keys or pad 2 for the right one; the single human of a one-player
// duel steers with either key set), their touch router and the button home. A stick is not
// drawn while keys or a pad steer it.
#pragma once

namespace sk {
class Joystick;
}

namespace sk::duel {

class BattleGameManager;

struct ArenaCanvas {
    Joystick* left = nullptr;
    Joystick* right = nullptr;
};

ArenaCanvas PlaceArenaCanvas(BattleGameManager* manager);

}  // namespace sk::duel
