// Something that trails a fighter's head (a name label, a charge bar, a crown), moving a share
// of the way there every physics step.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class FollowerObjectManager final : public Component {
public:
    Ref<GameObject> Joueur;   // followed object
    float speed = 10;         // share of the gap closed per second
    float delay = 0;          // y offset above the followed object
    bool Player1 = false;     // follows the right fighter's head
    bool prefDev = false;     // keep the Joueur the scene gave

private:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace sk::duel
