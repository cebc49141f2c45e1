// The catalogue of arena weapon templates and their gem prices, on "_WeaponCollector". The
// index into `Weapons` is the template number everywhere (item codes, shop, bots).
#pragma once
#include <vector>

#include "platform/core/math.h"

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class WeaponCollector final : public Component {
public:
    static constexpr const char* kObjectName = "_WeaponCollector";
    // The WeaponCollector of the running scene, or null.
    static WeaponCollector* Find();

    std::vector<Ref<GameObject>> Weapons;  // inactive templates; copy with Prefabs::Instantiate
    std::vector<int> weaponPrice;          // gems, same index

    int count() const { return static_cast<int>(Weapons.size()); }
    // Template `number`, or null with a logged line when it is out of range or gone.
    GameObject* Template(int number) const;
    // A copy of template `number` at `position`, lying free; null when there is no such template.
    GameObject* SpawnCopy(int number, Vec2 position, float rotation = 0) const;
};

}  // namespace sk::arena
