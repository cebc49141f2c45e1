// A lifetime in physics steps: the object switches itself off `timeToDesactive` steps after it
// was switched on (a shield bubble, a hit effect, a projectile).
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class DestroyerManager final : public Component {
public:
    int time = 0;                 // steps since enabled
    int timeToDesactive = 50;     // lifetime in steps

private:
    void OnEnable() override { time = 0; }
    void FixedUpdate() override;
};

}  // namespace sk::duel
