// What the tutorials read from the player: a tap (a click, a touch, or Return on a desktop) and
// whether the pointer is held.
#pragma once

namespace sk::arena {

bool TutorialTapped();   // began this frame
bool PointerHeld();

// Plays the sound of the scene object `name` (its AudioSource), when there is one.
void PlaySceneSound(const char* name);
void StopSceneSound(const char* name);

}  // namespace sk::arena
