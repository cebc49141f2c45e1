// The charge bar some weapons draw along their blade or handle: a line whose second point is
// (0, level), scaled so that a full bar (`full`, negative) covers `length` from `at` down.
// The display's gauge shows the same charge.
#pragma once
#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class GameObject;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace sk

namespace sk::duel::weapons {

// Builder piece: the bar under `parent`, empty, from `start` (the side's colour) to white.
LineRenderer* MakeChargeBar(const char* name, Transform* parent, Vec2 at, float length, float full, float width,
                            Color start, int order);
// Draws the bar at `level` and the gauge at level / full, in the ready colour when `charged`.
void DrawChargeBar(LineRenderer* bar, SpriteRenderer* gauge, float level, float full, bool isBlue, bool charged);

// One step of a charge-bar dash and its recovery, while `RecupHit` runs: the bar drains by
// `drain` and the blade moves this step (true: redraw the bar and move by `Powerhit`), until the
// bar has crossed 0; from then on the dash is over (vector cleared, flame `Gaz` hidden,
// `zeroAtteintGaz` set) and the rest of the recovery holds the bar at 0.
bool DashStep(int& RecupHit, float& Propulsion, Vec2& Powerhit, bool& zeroAtteintGaz, GameObject* Gaz, float drain);

}  // namespace sk::duel::weapons
