// Marks a piece of the battle's screen furniture (health display, counters, captions, titles and
// panels of the screens) that must stay clear of the advertisements. The layout report lists
// each marked object, under its name, as the box of everything drawn beneath it.
#pragma once
#include "platform/scene/component.h"

namespace sk::arena {

class HudElement final : public Component {};

}  // namespace sk::arena
