// A slow pulse on a button that wants attention: x and y scale run between the start scale and
// `scale` times it, shrinking first; z stays 1.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sk::menu {

class ButtonZfix final : public Component {
public:
    float speed = 0;   // scale units per second; 0.3 when left 0
    float scale = 0;   // top of the pulse over the start scale; 1.2 when left 0

private:
    void Start() override;
    void Update() override;
    Vec2 start{1, 1};
    bool growing = false;
};

}  // namespace sk::menu
