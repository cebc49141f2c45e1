// The battle's on-screen controls and its opening countdown.
#pragma once

namespace sk {
class GameObject;
}

namespace sk::arena {

// "Canvas": the joystick "Joystick" (WASD and the first gamepad drive it too), the weapon
// release button "ButtonReleaseWeap" around its interactive part "releaseButton", and the
// pause button "b_pause" in its corner "ButtonPause".
GameObject* PlaceBattleCanvas();

// "3, 2, 1, FIGHT!" on the main camera; raises startFight of the battle's MainConfig when it
// says "FIGHT!", `seconds` after the scene starts.
GameObject* PlaceFightCountdown(float seconds = 3);

}  // namespace sk::arena
