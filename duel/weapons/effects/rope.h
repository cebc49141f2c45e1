// A rope or string drawn between two points (a bowstring, a yo-yo's string, a whip, a hook's
// line, the ink's link): a line renderer in world space, built once and redrawn each frame.
#pragma once
#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class LineRenderer;
class Transform;
}  // namespace sk

namespace sk::duel::weapons {

// Builder piece: an empty rope under `parent`.
LineRenderer* MakeRope(const char* name, Transform* parent, float width, Color c, int order);
// Straight from `from` to `to`, or through `bend` (a string pulled by a hand).
void DrawRope(LineRenderer* rope, Vec2 from, Vec2 to);
void DrawRope(LineRenderer* rope, Vec2 from, Vec2 bend, Vec2 to);
void DrawRope(LineRenderer* rope, Vec2 from, Vec2 bend1, Vec2 bend2, Vec2 to);

}  // namespace sk::duel::weapons
