// The backstop of the out-of-bounds zones. A zone sees a fighter only through its colliders and
// its layer, and an effect may take both away (colliders switched off, parts moved to a layer no
// zone counts); such a fighter would fall for ever and leave the round to the clock. This
// component, beside the zone that lies under the whole map, counts a fighter as fallen once every
// part of its body has stayed below the zone's top, or beyond its ends, for `kSteps` physics
// steps, whatever its layers and colliders. A fighter the zone can see is counted by the zone
// itself long before, on the first part that enters it. Survival runs are left to their course.
#pragma once
#include <array>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class endgame;

class OutOfMap final : public Component {
public:
    static constexpr int kSteps = 50;
    std::array<int, 2> stepsOut{0, 0};   // left, right: steps spent wholly out of the map

private:
    void FixedUpdate() override;
    bool Out(const GameObject* fighter) const;
    std::array<Ref<GameObject>, 2> fighters_;
};

}  // namespace sk::duel
