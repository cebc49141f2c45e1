// A moving platform: it waits, travels one way for a while, travels back, waits again, and so
// on; riders are carried along by its surface.
#pragma once
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sk {
class Transform;
}

namespace sk::duel {

// Moves `g` to `to` through its rigid body when it has one, so that it shoves and carries what it
// meets on the way; a plain object is simply placed there.
void MoveThroughBody(GameObject* g, Vec2 to);

class MovibleObject final : public Component {
public:
    Vec2 Moove1, Moove2;        // units per second of the first and second leg
    int time1Max = 100, time2Max = 100, timePauseMax = 50;   // steps of each leg and of the wait
    int time1 = 0, time2 = 0, timePause = 0;                  // steps left of each
    int state = 3;              // 1 first leg, 2 second leg, 3 waiting

private:
    void OnEnable() override;
    void FixedUpdate() override;
};

namespace maps {
// A platform `size` big centred at `center` under `map` that goes by `leg` units (and back),
// taking `steps` physics steps each way and waiting `pause` steps at each end of its run.
GameObject* BuildMovibleObject(Transform* map, Vec2 center, Vec2 size, Vec2 leg, int steps, int pause, Color color);
}  // namespace maps

}  // namespace sk::duel
