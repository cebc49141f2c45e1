// Marks objects placed on the fighters for the round's choice only: whichever is still inactive
// once the weapon manager has switched on the round's weapons and accessories is destroyed.
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class Effacable final : public Component {};

}  // namespace sk::duel
