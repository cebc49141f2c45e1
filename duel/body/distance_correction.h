// Pose restore: an object put back where it started whenever it is switched off.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sk::duel {

class DistanceCorrection final : public Component {
public:
    Vec2 InitPosition;
    float InitRotation = 0;   // degrees

private:
    void Start() override { Remember(); }
    void OnEnable() override { Remember(); }
    void OnDisable() override;
    void Remember();
};

}  // namespace sk::duel
