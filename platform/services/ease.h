// Easing curves for tweens: each maps progress 0..1 to an eased 0..1, starting at 0 and ending
// at 1 (OutBack overshoots a little on the way, which is the point of it).
#pragma once

namespace sk {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutBack,    // overshoots by about 10% and settles: a pop-in
    OutBounce,  // lands and bounces twice
};

// The eased value of progress `t`, clamped to 0..1 first.
float Evaluate(Ease ease, float t);

}  // namespace sk
