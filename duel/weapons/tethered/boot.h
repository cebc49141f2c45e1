// The boots (slot 8): worn on the feet, they leap and explode on the next contact. The
// out-of-bounds zones already tell a boot part by this component, so a fighter whose boots
// touch a zone loses the round even though the boots sit on a weapon layer; the leap, the trail
// and the blast come with the rest of the tethered family.
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class Boot final : public Component {};

}  // namespace sk::duel
