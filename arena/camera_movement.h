// Trails the followed fighter inside the arena's bounds; the farther behind, the faster it
// catches up. Runs after every frame so that it sees the fighters' final positions.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace sk::arena {

class CameraMovement final : public Component {
public:
    float speed = 0;           // catch-up rate, 1/s: distance to the target / 1.5
    Vec2 posCorrection;        // camera offset from the hero, taken on start
    Ref<GameObject> hero;      // the followed object
    float minX = -20, maxX = 20, maxY = 10;  // bounds of the camera's centre, world units
    float minY = -6;           // set to -6 on start

    // One follow step of `dt` seconds (LateUpdate calls it with the frame time).
    void Follow(float dt);

private:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace sk::arena
