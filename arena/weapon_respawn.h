// A spawn point that places the player's equipped weapon, lying free, at the start of a battle.
#pragma once
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class weaponRespawn final : public Component {
public:
    Ref<GameObject> weaponCollector;   // "_WeaponCollector"
    std::string weapon;                // the equipped item's code

private:
    void Start() override;
};

}  // namespace sk::arena
