// Shows `Effet` (a blast's flash) whenever its object is switched on.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class BlastEffecter final : public Component {
public:
    Ref<GameObject> Effet;

private:
    void OnEnable() override;
};

}  // namespace sk::duel
