// Raises an eruption where a launched object lands: on its first contact it moves the eruption
// (`Montagne`) and its collision object (`MontagneCollision`, which also takes the eruption's
// rotation) to where it is, shows them afresh, and switches itself off. Any weapon's projectile
// may carry one; `RaiseEruptionOnLanding` in axes_gear.h fits it.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class MontagneApp final : public Component {
public:
    Ref<GameObject> Montagne, MontagneCollision;

    void OnCollisionEnter2D(const Collision2D& c) override;
};

}  // namespace sk::duel
