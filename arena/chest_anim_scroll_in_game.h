// The battle's scroll chest: 1.5 seconds after it appears the scroll on offer comes up and the
// chest graphic slides away. Its buttons ("b_receiveScroll", "b_destroyParent2") belong to the
// battle controller.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class ChestAnimScrollInGame final : public Component {
public:
    Ref<GameObject> ChestAnim;   // the chest graphic
    Ref<GameObject> GetWeapon;   // the scroll display
    float timer = 0;
    int step = 0;

private:
    void Start() override;
    void Update() override;
};

}  // namespace sk::arena
