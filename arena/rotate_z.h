// Spins its object about z at 300 degrees per second (stun stars, sun effect).
#pragma once
#include "platform/scene/component.h"

namespace sk::arena {

class rotateZ final : public Component {
public:
    static constexpr float kDegreesPerSecond = 300;

private:
    void Update() override;
};

}  // namespace sk::arena
