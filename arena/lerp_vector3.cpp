/*
 * Each frame closes three times the frame time of the remaining gap, capped at 1 against
 * overshooting.
 */
#include "arena/lerp_vector3.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace sk::arena {

void lerpVector3::Update() {
    if (!mainHpBar) return;
    Vec2 target = mainHpBar->transform().localScale();
    transform().SetLocalScale(Vec2::Lerp(transform().localScale(), target, std::min(3 * Time::delta(), 1.0f)));
}

}  // namespace sk::arena
