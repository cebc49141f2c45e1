// The teleport projectiles: the wielder follows the shot. `teleport` (the wand's) takes the
// wielder, bar his projectiles, a tenth beyond it after 34 steps; `teleportKnife` takes all of
// him halfway beyond it after 8 steps, the slice itself colliding throughout.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Rigidbody2D;
}

namespace sk::duel {

class teleport final : public Component {
public:
    static constexpr int kOffAt = 33, kBackAt = 35;

    Ref<Rigidbody2D> Corps;          // the wielder's body
    Ref<GameObject> PointToChange;   // the wielder's root
    Vec2 DistanceToTeleport;
    float xVeloce = 0, yVeloce = 0;  // velocity on arrival
    int time = 0;

private:
    void OnEnable() override { time = 0; }
    void OnDisable() override;
    void FixedUpdate() override;
};

class teleportKnife final : public Component {
public:
    static constexpr int kOffAt = 1, kBackAt = 15;
    static constexpr const char* kSlice = "Slice Teleportation";

    Ref<Rigidbody2D> Corps;
    Ref<GameObject> PointToChange;
    Vec2 DistanceToTeleport;
    float xVeloce = 0, yVeloce = 0;
    int time = 0;

private:
    void OnEnable() override { time = 0; }
    void OnDisable() override;
    void FixedUpdate() override;
};

}  // namespace sk::duel
