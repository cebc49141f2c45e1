/*
 * Eases the camera toward the hero plus the starting offset, then clamps its centre to the bounds.
 */
#include "arena/camera_movement.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace sk::arena {

void CameraMovement::Start() {
    minY = -6;
    if (hero) posCorrection = transform().position() - hero->transform().position();
}

void CameraMovement::LateUpdate() { Follow(Time::delta()); }

void CameraMovement::Follow(float dt) {
    if (!hero) return;
    Vec2 target = hero->transform().position() + posCorrection;
    Vec2 pos = transform().position();
    speed = Vec2::Distance(target, pos) / 1.5f;
    // At 3 units behind, speed is 2, so a 0.02 s frame closes 4% of the gap; the cap at 1 keeps a
    // long frame from overshooting.
    pos = Vec2::Lerp(pos, target, std::min(dt * speed, 1.0f));
    pos.x = std::min(std::max(pos.x, minX), maxX);
    pos.y = std::min(std::max(pos.y, minY), maxY);
    transform().SetPosition(pos);
}

}  // namespace sk::arena
