// Marks the outline sprites of a fighter: the arena whitens them on a black fighter, or removes
// them when the fighter's outline is off.
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class Articulation final : public Component {};

}  // namespace sk::duel
