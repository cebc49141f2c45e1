// Keeps a camera-held object at the same place and size on screen while the camera zooms:
// `at` is in units of a camera of size 10.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sk::duel {

class ViewAnchor final : public Component {
public:
    static constexpr float kBaseSize = 10;
    Vec2 at;

private:
    void LateUpdate() override;
};

}  // namespace sk::duel
