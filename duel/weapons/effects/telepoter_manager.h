// The marker of a weapon piece that may pass through portals: an object carrying it enabled is
// carried by portals as it is and spared by the effects that seize a whole fighter.
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class TelepoterManager final : public Component {};

}  // namespace sk::duel
