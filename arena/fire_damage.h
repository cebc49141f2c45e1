// Burning on a fighter root: every 2 seconds `dmg` damage without stun, halved each tick;
// removed after 10 seconds.
#pragma once
#include "platform/scene/component.h"

namespace sk::arena {

class fireDamage final : public Component {
public:
    float timer = 0;                   // seconds since the last tick
    float dmg = 0;                     // damage of the next tick

    const MessageTable* messages() const override;  // "RemoveSelf"

private:
    void Start() override;
    void Update() override;
    void RemoveSelf();
};

}  // namespace sk::arena
