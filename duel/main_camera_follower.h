// A camera that follows one fighter alone, every physics step.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class MainCameraFollower final : public Component {
public:
    Ref<GameObject> Joueur;
    float delay = 0;   // x offset of the target

private:
    void FixedUpdate() override;
};

}  // namespace sk::duel
