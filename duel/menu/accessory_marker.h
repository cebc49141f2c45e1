// Marks an accessory a fighter may wear (hat, mask, cape, …): `SkinBleu` on the left fighter's,
// `SkinRouge` on the right fighter's. The weapon manager switches on the one whose number the
// duel manager names; the skin manager says which are unlocked.
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class AccessoryMarker : public Component {
public:
    int num = 0;              // accessory number, as the duel manager's AccesorieB / AccesorieR
    int UnlockNum = 0;        // bit of the skin mask that unlocks it; 0 is always owned
    bool Accessible = false;  // unlocked, once the skin manager has looked
};

class SkinBleu final : public AccessoryMarker {};
class SkinRouge final : public AccessoryMarker {};

}  // namespace sk::duel
