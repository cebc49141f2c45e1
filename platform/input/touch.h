// One finger on the screen during the current frame.
#pragma once
#include "platform/core/math.h"

namespace sk {

enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // it moved this frame
    Stationary,  // it is down and did not move
    Ended,       // it lifted this frame (gone next frame)
    Canceled,    // the system took it away this frame (gone next frame)
};

struct Touch {
    int fingerId = 0;            // small number, stable while the finger is down; the mouse is 0
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;               // screen pixels, origin bottom-left, y up
    Vec2 deltaPosition;          // pixels moved since the previous frame
};

}  // namespace sk
