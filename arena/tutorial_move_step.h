// The first step of the first battle's lesson, the same in both its forms: the move hint shows
// while the pointer is up; once the hero's body is beyond the arrow's end (in x and in y) time
// stops, the arrow ("ARROW_move") and the hint go, and the opponent comes.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace sk {
class GameObject;
}

namespace sk::arena {

// One frame of the move step; true on the frame the arrow has been walked.
bool WalkTheArrow(GameObject* heroBody, Vec2 arrowEnd, const Ref<GameObject>& moveHint, const Ref<GameObject>& opponent);

}  // namespace sk::arena
