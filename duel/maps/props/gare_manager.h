// The station: two lines, each with a train that runs through again and again, and an alarm
// lamp per line that glows red while its train is near the station and dark green otherwise.
#pragma once
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class SpriteRenderer;
class Transform;
}  // namespace sk

namespace sk::duel {

class GareManager final : public Component {
public:
    static constexpr float kNear = 80;   // |x| of a train that lights its alarm
    static constexpr Color kAlarm{1, 0, 0, 0.3f}, kClear{0, 0.2f, 0, 0.3f};

    Ref<GameObject> Train1, Train2;            // the upper and the lower line's train
    Ref<SpriteRenderer> AlarmeHaut, AlarmeBas;  // their alarms

private:
    void Update() override;
};

// A train: it runs along x from `fromX` to `toX` at `speed`, then waits `pauseSteps` physics
// steps out of sight and comes through again.
class Train final : public Component {
public:
    float fromX = -150, toX = 150;
    float speed = 30;       // units per second
    int pauseSteps = 100;
    int waited = 0;

private:
    void FixedUpdate() override;
};

namespace maps {
// The station's lines, trains and alarms under `map`: the upper train runs at `upperY` (its
// floor), hitting what stands in its way; the lower one runs behind the platform at `lowerY`.
GameObject* BuildGareManager(Transform* map, float upperY, float lowerY, Vec2 alarmAt);
}  // namespace maps

}  // namespace sk::duel
