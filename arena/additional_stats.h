// Carries the equipped inventory item's bonuses and the player's skills onto a weapon copy on
// its first frame, then removes itself.
#pragma once
#include <string>

#include "platform/scene/component.h"

namespace sk::arena {

class AdditionalStats final : public Component {
public:
    std::string weapon;                // the item's code as read
    float timer = 0;                   // seconds alive

private:
    void Update() override;
    void Apply();
};

}  // namespace sk::arena
