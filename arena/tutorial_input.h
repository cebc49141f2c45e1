// What the tutorials read from the player: a tap (a click, a touch, or Return on a desktop) and
// whether the pointer is held; and what they do to the scene's hints and sounds.
#pragma once
#include "platform/scene/object.h"

namespace sk {
class GameObject;
}

namespace sk::arena {

bool TutorialTapped();   // began this frame
bool PointerHeld();

// Plays the sound of the scene object `name` (its AudioSource), when there is one.
void PlaySceneSound(const char* name);
void StopSceneSound(const char* name);

// Shows or hides the hint `g` when it still exists.
void ShowIf(const Ref<GameObject>& g, bool on);

}  // namespace sk::arena
