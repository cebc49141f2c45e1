// How a weapon shows that its ultimate is ready: its indicator in the side colour (cyan for the
// blue, left side; yellow for the red, right side), dimmed while it cools down.
#pragma once
#include "platform/core/color.h"

namespace sk {
class SpriteRenderer;
}

namespace sk::duel::weapons {

Color SideColor(bool isBlue);
// The ready colours a few shooters give their own sprite instead: the bow's and the gun's
// (player one blue (0, 0.7, 1), player two red) and the rifle's (player one cyan, player two red).
Color BlueRedReady(bool isBlue);
Color CyanRedReady(bool isBlue);
// The indicator in the side colour when `ready`, else a dim grey.
void ShowReady(SpriteRenderer* indicator, bool isBlue, bool ready);
// A charge gauge: `fraction` (0..1) of its full width, in the side colour once ready.
void ShowCharge(SpriteRenderer* gauge, float fraction, bool isBlue, bool ready);

}  // namespace sk::duel::weapons
